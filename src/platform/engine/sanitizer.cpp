#if __has_feature(address_sanitizer)

// The graphics driver keeps tables in its globals for good. Once it is unloaded nothing points at
// them, and the leak checker reports them from no module that a suppression could name. So checked
// builds leave libraries loaded, and every real leak still counts.
extern "C" int dlclose(void*) { return 0; }

#endif
