#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "platform/assets/sprite.h"
#include "platform/render/sheet_loader.h"
#include "platform/render/texture.h"

namespace tg {

/// The pictures that are on the graphics device. Sheets are decoded on worker threads; the atlases
/// and what is warmed go up to the device a slice at a time between frames, so that no frame
/// waits for a whole one. A sheet that is drawn before it is ready is waited for then, so nothing
/// is ever drawn missing.
class GlTextures {
 public:
  /// Starts decoding the atlases, which stay once they are up.
  GlTextures();
  GlTextures(const GlTextures&) = delete;
  ~GlTextures();

  /// Binds the texture that a sprite lies on, brought up to date.
  void Bind(const Sprite& sprite);

  /// Keeps a picture made at run time in the rows at the foot of an atlas page, which the bake
  /// leaves empty: those of its rows that have changed go there whenever the page is bound.
  void Attach(const Sheet& page, const Texture& room);

  /// The pixels of a sprite on a sheet as the device has them, premultiplied RGBA, top row first.
  std::vector<uint32_t> Pixels(const Sprite& sprite, glm::ivec2& size);

  /// Takes what has been warmed, and hands the driver what is decoded until `until`. Called
  /// between frames.
  void Advance(std::chrono::steady_clock::time_point until);
  /// Waits until every sheet asked for so far is on the device.
  void FinishAll();
  /// Whether something is still on its way to the device.
  bool IsBusy() const { return uploading || !ahead.empty(); }

  /// A large picture, or an atlas page without a room, goes to the device without its whole-sized
  /// level, which takes three quarters of its memory, for as long as nothing is drawn so large
  /// that the driver would sample that level. The painter tells of a sprite drawn from `sheet` at
  /// `scale` screen pixels to a pixel of the picture; from the first time that needs the whole,
  /// the picture is kept whole.
  void NoteScale(const Sheet& sheet, float scale);
  /// Whether it is kept without its whole for now, so that the scale it is drawn at matters.
  bool MayReduce(const Sheet& sheet) const { return FirstLevel(sheet) > 0; }

  /// Marks the large pictures of the scene that has gone, to be freed unless the next one draws
  /// them in its first frames. Those that were warmed since the last change stay for one more.
  void DropPassing();

 private:
  struct Made {
    Handle<const Texture> source;
    unsigned name = 0;
  };

  /// A sheet that is partly on the device.
  struct Upload {
    const Sheet* sheet = nullptr;
    unsigned name = 0;
    int first = 0;  ///< The level that is the texture's own first.
  };

  void Bind(const Sheet& sheet);
  void Bind(const Texture& texture);
  void TakeWarmed();
  /// Sends to the bound page what has changed of its room, with the smaller copies of that.
  void SendRoom(const Sheet& page);
  /// Keeps it whole from now on. A picture, or a page `atOnce`, gets its whole when it is next
  /// bound; else a page that is up is drawn from its smaller copies until its whole has come.
  void MakeWhole(const Sheet& sheet, bool atOnce);
  /// Makes whole what the scene has asked to have whole.
  void MakeWanted();
  /// The first level that the sheet's texture keeps.
  int FirstLevel(const Sheet& sheet) const;
  /// Asks for the sheet to be decoded, and brought up between frames.
  void Ask(const Sheet& sheet, bool urgent = false);
  /// Starts the next sheet ahead that a worker has begun; false if none has.
  bool StartUpload();
  /// Sends a band of the upload to its texture.
  static void Send(const Upload& upload, const SheetBand& band);
  Upload Begin(const Sheet& sheet) const;
  /// Sends what is left of it, and keeps it in place of what the sheet had.
  void Finish(Upload upload);
  /// Lets go of the sheet's upload, if it has one on its way.
  void CancelUpload(const Sheet& sheet);
  /// Frees the passing pictures that were not drawn, once their frames are up or `now`.
  void DropPassed(bool now = false);

  SheetLoader loader;
  std::unordered_map<const Sheet*, unsigned> sheets;
  /// Pictures and pages on the device without their whole-sized level, and those that need it.
  std::unordered_set<const Sheet*> reduced, whole;
  /// Pages that keep a room at their foot.
  std::unordered_set<const Sheet*> roomy;
  std::unordered_map<const Texture*, Made> made;
  std::unordered_map<const Sheet*, Handle<const Texture>> rooms;
  /// Pages whose room has been taken by another picture, which goes up whole.
  std::unordered_set<const Sheet*> roomsRenewed;
  /// Sheets to bring up between frames, in order.
  std::deque<const Sheet*> ahead;
  std::optional<Upload> uploading;
  /// Large pictures that go unless drawn soon, and the frames left before they do.
  std::unordered_set<const Sheet*> passing, warmed;
  /// What the scene has asked to have whole, once the last scene's pictures have gone.
  std::vector<const Sheet*> wantedWhole;
  int framesBeforeDrop = 0, framesOfScene = 0;
};

}  // namespace tg
