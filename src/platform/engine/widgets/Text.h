#pragma once

#include <string>

#include "platform/engine/text/TextLayout.h"
#include "platform/engine/widgets/Graphic.h"

namespace vellmora {

/// Rich text in its object's rectangle, laid out only when it or the rectangle has changed.
class Text final : public Graphic {
public:
    explicit Text(const TextStyle& style, std::string value = {});

    const std::string& Value() const { return _value; }
    void SetValue(std::string value);

    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);

    const TextLayout& Layout();

    void Draw(Painter& painter, const Rect& area) override;

private:
    const TextLayout& LayoutIn(const Rect& area);
    void DrawMarks(Painter& painter, bool outline) const;

    TextStyle _style;
    std::string _value;
    TextLayout _layout;
    std::optional<Rect> _laidOutIn;
};

}  // namespace vellmora
