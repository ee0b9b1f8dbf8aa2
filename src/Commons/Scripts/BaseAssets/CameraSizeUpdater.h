#pragma once

#include "Commons/Scripts/EngineNames.h"

#include <array>

/// Fits an orthographic camera to the shape of the screen.
class CameraSizeUpdater : public Component {
public:
    /// What of the base size stays in view.
    enum class BaseType { Both, Width, Height };
    friend constexpr auto EnumNames(BaseType) { return std::array{"Both", "Width", "Height"}; }

    BaseType _baseType = BaseType::Both;
    float _baseWidth = 1280;
    float _baseHeight = 1920;
    float _pixelPerUnit = 100;
    /// Follows a screen that changes its shape.
    bool _isAlwaysUpdate = false;

    /// Whether the values below take the place of those above on a tablet.
    bool _isTabletSettings = false;
    BaseType _baseTypeTablet = BaseType::Both;
    float _baseWidthTablet = 1280;
    float _baseHeightTablet = 1920;
    float _pixelPerUnitTablet = 100;
    bool _isAlwaysUpdateTablet = false;

    /// The object's own, if the scene leaves it out.
    Ref<Camera> _camera;

    void Load(Fields& fields) override;

protected:
    void OnCreate() override { UpdateOrthographicSize(); }
    void OnUpdate() override;

private:
    void UpdateOrthographicSize();

    /// Height over width, as last applied.
    float _currentAspect = 0;
};
