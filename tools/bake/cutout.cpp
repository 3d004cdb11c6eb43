/*
 * Turns an SVG drawing into one or more trimmed pictures with their measures. CutOut looks in the
 * cache under a key made from the source and its density; on a miss, Svg parses and renders the
 * file and Serialise stores the result. Even fresh cutouts are read back through Deserialise, so
 * both ways give the same data. The name and key of each cutout are filled in last, since the
 * cached file doesn't hold them. Pixels count downwards, but the measures have y upwards.
 */
#include "bake/cutout.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include "bake/image.h"

namespace tg {
namespace {

// Raise this when rendering, trimming or the layout of the measures changes, because the cache
// holds the measures as raw bytes.
constexpr std::string_view kVersion = "cutout 1";
constexpr float kFieldDensity = 1.5f, kInterfaceDensity = 1.2f;
constexpr int kLargestSide = 4096;
/// Empty pixels left around a trimmed sprite, so that its edge stays soft when it is turned.
constexpr int kTrimMargin = 2;

// Reads exactly N numbers, parted by spaces or commas; a missing attribute gives `otherwise` for
// all of them.
template <int N>
glm::vec<N, float> Numbers(pugi::xml_node node, const char* attribute, float otherwise) {
  glm::vec<N, float> numbers(otherwise);
  if (!node.attribute(attribute)) return numbers;
  std::string text = node.attribute(attribute).value();
  std::ranges::replace(text, ',', ' ');
  std::istringstream in(text);
  for (int i = 0; i < N; ++i) in >> numbers[i];
  // The stream has failed if there were too few numbers, and a further word means too many.
  if (std::string rest; !in || in >> rest) {
    throw std::runtime_error(fmt::format("{}=\"{}\" needs {} number(s)", attribute, text, N));
  }
  return numbers;
}

void ThrowIf(GError* error) {
  if (!error) return;
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

/// A parsed SVG file that renders itself, or one of its groups, on a canvas of fixed size.
class Svg {
 public:
  Svg(std::string_view source, float density) {
    if (const auto result = document.load_buffer(source.data(), source.size()); !result) {
      const auto line = 1 + std::ranges::count(source.substr(0, result.offset), '\n');
      throw std::runtime_error(fmt::format("line {}: {}", line, result.description()));
    }
    root = document.child("svg");
    viewBox = Numbers<4>(root, "viewBox", 0);
    // The drawing's own `data-density` wins over the default that was passed in.
    density = Numbers<1>(root, "data-density", density).x;
    // Rounds up, but forgives a small error in the product: 120.001 gives 120 pixels, while 120.5
    // gives 121.
    pixels = glm::ceil(Vec2(viewBox.z, viewBox.w) * density - 0.01f);
    // A missing viewBox reads as zeros and ends up here as well.
    if (std::min(pixels.x, pixels.y) < 1) throw std::runtime_error("<svg> needs a viewBox");
    if (std::max(pixels.x, pixels.y) > kLargestSide) {
      throw std::runtime_error(fmt::format("over {} pixels; lower its data-density", kLargestSide));
    }

    // The viewBox is to fill the canvas exactly, whatever size the file asks for.
    for (const char* name : {"width", "height", "preserveAspectRatio"}) root.remove_attribute(name);
    // Rounding up to whole pixels may change the proportions slightly; "none" stretches the
    // drawing to fit, where the default would leave a thin gap.
    root.append_attribute("preserveAspectRatio") = "none";
    std::ostringstream out;
    document.save(out, "", pugi::format_raw);
    const std::string text = out.str();
    GError* error = nullptr;
    handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()),
                                           text.size(), &error));
    ThrowIf(error);
  }

  std::vector<Cutout> Cut() const {
    if (!root.attribute("data-parts")) return {Cut("", Vec2(0))};

    const std::set<std::string_view> shapes = {"g",    "path",    "circle",   "ellipse", "rect",
                                               "line", "polygon", "polyline", "use",     "text"};
    std::vector<Cutout> parts;
    for (const pugi::xml_node child : root.children()) {
      // Definitions such as gradients may stand outside the groups, but a shape there would belong
      // to no part and vanish unnoticed, so it is an error.
      if (!shapes.contains(child.name())) continue;
      const std::string id = child.attribute("id").value();
      if (child.name() != std::string_view("g") || id.empty()) {
        throw std::runtime_error(fmt::format("a <{}> lies outside every <g id>", child.name()));
      }
      // The pivot is written with y downwards, so (10, 20) becomes the joint (10, -20).
      parts.push_back(Cut(id, Numbers<2>(child, "data-pivot", 0) * Vec2(1, -1)));
    }
    if (parts.empty()) throw std::runtime_error("has data-parts, but no <g id>");
    return parts;
  }

 private:
  Cutout Cut(const std::string& part, Vec2 joint) const {
    const Image image = Render(part);
    glm::ivec2 from(0), to = pixels;
    // A sliced picture keeps its empty edges, because its borders are measured from the edges of
    // the viewBox.
    if (!root.attribute("data-slice")) Trim(image, from, to);

    // Turns pixels into art units around the joint. With a viewBox of "0 0 100 50" on 150 by 75
    // pixels, the pixels from (15, 15) to (60, 45) are units (10, 10) to (40, 30), and with y
    // flipped the box runs from (10, -30) to (40, -10), less the joint.
    const auto boxOf = [&](Vec2 topLeft, Vec2 bottomRight) {
      const Vec2 corner(viewBox), size(viewBox.z, viewBox.w);
      const Vec2 a = corner + topLeft / Vec2(pixels) * size;
      const Vec2 b = corner + bottomRight / Vec2(pixels) * size;
      return Box{Vec2(a.x, -b.y) - joint, Vec2(b.x, -a.y) - joint};
    };
    const glm::vec4 slice = Numbers<4>(root, "data-slice", 0);
    // The attribute lists left, top, right and bottom; below, the borders are stored as left,
    // bottom, right and top, to suit y upwards.
    if (slice.x + slice.z > viewBox.z || slice.y + slice.w > viewBox.w) {
      throw std::runtime_error("the borders of data-slice overlap");
    }
    return {.part = part,
            .measures = {.frame = boxOf(Vec2(0), pixels),
                         .quad = boxOf(from, to),
                         .slice = {slice.x, slice.w, slice.z, slice.y},
                         .joint = joint,
                         .pixels = to - from},
            .qoi = image.Crop(from, to - from).ToQoi()};
  }

  Image Render(const std::string& part) const {
    const Canvas canvas(pixels);
    const RsvgRectangle viewport{0, 0, double(pixels.x), double(pixels.y)};
    const std::string id = "#" + part;
    GError* error = nullptr;
    // A null id renders the whole drawing; otherwise only the group with that id is drawn, in its
    // place on the full canvas.
    rsvg_handle_render_layer(handle.get(), canvas, part.empty() ? nullptr : id.c_str(), &viewport,
                             &error);
    ThrowIf(error);
    return canvas.ToImage();
  }

  static void Trim(const Image& image, glm::ivec2& from, glm::ivec2& to) {
    from = image.size;
    to = glm::ivec2(0);
    for (int y = 0; y < image.size.y; ++y) {
      for (int x = 0; x < image.size.x; ++x) {
        if (image.At(x, y).a == 0) continue;
        from = glm::min(from, {x, y});
        to = glm::max(to, {x + 1, y + 1});
      }
    }
    // `to` lies one past the last visible pixel. In an empty image `from` is still the size and
    // `to` is 0, so the smaller of the two is taken, which leaves a clear corner of at most 2 by 2
    // pixels instead of a negative size.
    from = glm::max(glm::min(from, to) - kTrimMargin, 0);
    to = glm::min(to + kTrimMargin, image.size);
  }

  pugi::xml_document document;
  pugi::xml_node root;
  glm::vec4 viewBox;
  glm::ivec2 pixels;
  std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle{nullptr, g_object_unref};
};

// In the cache, each cutout is a line "size-of-picture part", its measures and its picture.

std::string Serialise(const std::vector<Cutout>& cutouts) {
  std::string bytes;
  for (const Cutout& cutout : cutouts) {
    // The picture's size comes first because its bytes may hold anything, line breaks included, so
    // no mark could end it.
    bytes += fmt::format("{} {}\n", cutout.qoi.size(), cutout.part);
    bytes.append(reinterpret_cast<const char*>(&cutout.measures), sizeof cutout.measures);
    bytes += cutout.qoi;
  }
  return bytes;
}

std::vector<Cutout> Deserialise(std::string bytes) {
  std::vector<Cutout> cutouts;
  std::istringstream in(std::move(bytes));
  for (size_t size = 0; in >> size;) {
    Cutout& cutout = cutouts.emplace_back();
    // Skips the one space after the size and takes the rest of the line, which is empty for a
    // whole drawing.
    std::getline(in.ignore(), cutout.part);
    in.read(reinterpret_cast<char*>(&cutout.measures), sizeof cutout.measures);
    cutout.qoi.resize(size);
    in.read(cutout.qoi.data(), std::ssize(cutout.qoi));
  }
  if (cutouts.empty()) throw std::runtime_error("a damaged picture; remove build/bake-cache");
  return cutouts;
}

}  // namespace

bool IsInterfaceArt(std::string_view name) {
  constexpr std::string_view kFolders[] = {"ui/",   "icons/",     "title/", "boards/",
                                           "menu/", "portraits/", "story/"};
  return std::ranges::any_of(kFolders, [&](auto folder) { return name.starts_with(folder); });
}

std::vector<Cutout> CutOut(const Bakery& bakery, const std::string& name) {
  const std::string source = ReadBytes(bakery.content / "art" / (name + ".svg"));
  const float density = IsInterfaceArt(name) ? kInterfaceDensity : kFieldDensity;
  // The name is not in the key, so equal drawings of the same density share one cached file, while
  // moving a drawing to a folder with another density makes it anew.
  const std::string key = KeyOf({kVersion, source, std::to_string(density)});
  const fs::path cached = bakery.Cached(key, ".cutouts", [&](const fs::path& file) {
    WriteBytes(file, Serialise(Svg(source, density).Cut()));
  });

  std::vector<Cutout> cutouts = Deserialise(ReadBytes(cached));
  for (Cutout& cutout : cutouts) {
    cutout.drawing = name;
    // Parts of one drawing share its key, so the part's name is added to tell them apart.
    cutout.key = key + cutout.part;
  }
  return cutouts;
}

}  // namespace tg
