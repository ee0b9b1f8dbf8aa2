#pragma once

#include "Commons/Scripts/Game2DAssets/ScreenContainer.h"

/// The zoom views, which are its children, and the stack of those that are open. A view is known by its object's name.
/// A name that no view bears moves nothing, but goes on the stack like any other.
class GameUpscreen : public ScreenContainer {
public:
    Ref<Camera> upCamera;
    ObjectList upObjects;
    /// The open views, oldest first.
    std::vector<std::string> upList;
    /// The top of the stack and the view below it; empty where there is none.
    std::string nowUp;
    std::string prevUp;

    void Load(Fields& fields) override;

    void Init();
    /// The first view of that name, or null.
    SceneObject* FindView(const std::string& upName) const;

    /// Opens a view in place of the open one, to which Back returns.
    void Show(const std::string& upName);
    /// The same, but the open one stays in view beneath it.
    void ShowLayer(const std::string& upName);
    /// Replaces the top of the stack.
    void Change(const std::string& upName);
    void Back();
    /// Puts every view back, whether on the stack or not, and empties it.
    void Close();
    /// Forgets the views below the open one, or all of them. Moves nothing.
    void RemoveList(bool removeNowUp);

    /// Move one view onto the page, or back to where it waited.
    void UpscreenEnable(const std::string& upName);
    void UpscreenDisable(const std::string& upName);

private:
    /// Where each of `upObjects` waits, in the world.
    std::vector<Vec3> upPositions;
};
