#pragma once

#include "engine/graphics/Bitmap.h"
#include "sdk/Framework/SingletonMono.h"

namespace com::mirvok::orvanes {

/// Saves a picture as a JPG and opens the share dialog with it. If it cannot be saved, no dialog opens.
class OrvanesNativeShare final : public SingletonMono<OrvanesNativeShare> {
public:
    /// Without a texture it shares the screen.
    void ShareTexture(const std::string& title, const std::string& desc, const std::string& url,
                      std::optional<engine::Bitmap> texture);
    void ShareScreenShot(const std::string& title, const std::string& desc, const std::string& url);
    void Share(const std::string& title, const std::string& desc, const std::string& url, const std::string& imagePath);

private:
    engine::Routine SaveAndShare(std::string title, std::string desc, std::string url,
                                 std::optional<engine::Bitmap> texture);
};

} // namespace com::mirvok::orvanes
