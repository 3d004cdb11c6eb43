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

  /// The decoded pixels of a sheet, waiting for them if need be.
  std::shared_ptr<const SheetPixels> Pixels(const Sheet& sheet) { return loader.Wait(sheet); }

  /// Takes what has been warmed, and hands the driver what is decoded until `until`. Called
  /// between frames.
  void Advance(std::chrono::steady_clock::time_point until);
  /// Waits until every sheet asked for so far is on the device.
  void FinishAll();
  /// Whether something is still on its way to the device.
  bool IsBusy() const { return uploading || !ahead.empty(); }

  /// A large picture goes to the device without its whole-sized level, which takes three quarters
  /// of its memory, for as long as nothing is drawn so large that the driver would sample that
  /// level. The painter tells of a sprite drawn from `sheet` at `scale` screen pixels to a pixel
  /// of the picture; from the first time that needs the whole, the picture is kept whole.
  void NoteScale(const Sheet& sheet, float scale);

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
    std::shared_ptr<const SheetPixels> pixels;
    unsigned name = 0;
    size_t first = 0;  ///< The level that is the texture's own first.
    size_t level = 0;
    int row = 0;
  };

  void Bind(const Sheet& sheet);
  void Bind(const Texture& texture);
  void TakeWarmed();
  /// Sends to the bound page what has changed of its room, with the smaller copies of that.
  void SendRoom(const Sheet& page);
  /// Starts the next sheet ahead that is decoded; false if none is.
  bool StartUpload();
  /// Sends the next rows of the upload; true when it is done.
  bool SendSlice(Upload& upload);
  Upload Begin(const Sheet& sheet, std::shared_ptr<const SheetPixels> pixels);
  /// Sends what is left of it, and keeps it.
  void Finish(Upload upload);
  /// Frees the passing pictures that were not drawn, once their frames are up or `now`.
  void DropPassed(bool now = false);

  SheetLoader loader;
  std::unordered_map<const Sheet*, unsigned> sheets;
  /// Large pictures on the device without their whole-sized level, and those that need it.
  std::unordered_set<const Sheet*> reduced, whole;
  std::unordered_map<const Texture*, Made> made;
  std::unordered_map<const Sheet*, Handle<const Texture>> rooms;
  /// Pages whose room has been taken by another picture, which goes up whole.
  std::unordered_set<const Sheet*> roomsRenewed;
  /// Sheets to bring up between frames, in order.
  std::deque<const Sheet*> ahead;
  std::optional<Upload> uploading;
  /// Large pictures that go unless drawn soon, and the frames left before they do.
  std::unordered_set<const Sheet*> passing, warmed;
  int framesBeforeDrop = 0;
};

}  // namespace tg
