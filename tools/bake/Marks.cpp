/*
 * Turns an element's data- attributes into a Marks value. Read takes the attributes in whatever
 * order they stand and hands each mark to ReadMark, then checks the combination as a whole. The
 * parsers throw invalid_argument without knowing where they are, and Read turns that into a
 * Problem that names the element, the mark and its value.
 */
#include "bake/Marks.h"

#include <cmath>
#include <fmt/format.h>
#include <iterator>
#include <set>
#include <sstream>

namespace bake {
namespace {

std::vector<float> Numbers(std::string text, size_t count) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream words(text);
    std::vector<float> numbers(count);
    for (float& number : numbers)
        words >> number;
    // Demands exactly `count` numbers: for two, "640, 960" passes, while "640" fails the stream
    // and "640 960 5" leaves a rest.
    if (std::string rest; !words || words >> rest)
        throw std::invalid_argument(fmt::format("expected {} numbers", count));
    return numbers;
}

std::vector<int> FourPixelCounts(const std::string& text) {
    std::vector<int> pixels;
    // Halves round away from zero, so 10.5 becomes 11.
    for (const float number : Numbers(text, 4))
        pixels.push_back(static_cast<int>(std::lround(number)));
    return pixels;
}

Box ParseBox(const std::string& text) {
    const auto pixels = FourPixelCounts(text);
    const Box box{pixels[0], pixels[1], pixels[2], pixels[3]};
    if (box.Empty())
        throw std::invalid_argument("width and height must be above zero");
    return box;
}

std::vector<std::string> ParseStart(const std::string& text) {
    // CutPicture writes these words as keys into the manifest's objects. StartsSeen takes each
    // except untappable as a reason to hide the group, so a new word hides it too unless it is
    // added there.
    static const std::set<std::string> known{"inactive", "transparent", "unseen", "untappable"};
    std::istringstream words(text);
    std::vector<std::string> flags{std::istream_iterator<std::string>(words), {}};
    for (const auto& flag : flags)
        if (!known.contains(flag))
            throw std::invalid_argument(fmt::format("expected any of: {}", fmt::join(known, " ")));
    return flags;
}

void ReadMark(Marks& marks, std::string_view mark, const std::string& value) {
    if (mark == "data-tap") {
        marks.tappable = true;
        // An empty value leaves `tap` unset, and CutPicture::TapArea then measures the drawing.
        if (!value.empty())
            marks.tap = ParseBox(value);
    } else if (mark == "data-sprite") {
        marks.loose = true;
    } else if (mark == "data-box") {
        marks.box = ParseBox(value);
    } else if (mark == "data-pivot") {
        marks.pivot = Numbers(value, 2);
    } else if (mark == "data-slice") {
        marks.slice = FourPixelCounts(value);
        if (std::ranges::min(marks.slice) < 0)
            throw std::invalid_argument("a border cannot be negative");
    } else if (mark == "data-start") {
        marks.start = ParseStart(value);
    } else if (mark != "data-object") {
        throw std::invalid_argument("there is no such mark");
    }
}

bool IsMark(pugi::xml_attribute attribute) {
    return std::string_view(attribute.name()).starts_with("data-");
}

} // namespace

bool Marks::On(pugi::xml_node element) {
    // Any data- attribute counts, even a misspelt one, so that Read gets to see it and raise.
    return element.find_attribute(IsMark);
}

Marks Marks::Read(const SvgFile& file, pugi::xml_node element) {
    Marks marks{.name = element.attribute("id").value()};
    for (const auto attribute : element.attributes()) {
        try {
            if (IsMark(attribute))
                ReadMark(marks, attribute.name(), attribute.value());
        } catch (const std::invalid_argument& error) {
            throw file.ProblemAt(
                element, fmt::format("bad mark {}=\"{}\": {}", attribute.name(), attribute.value(), error.what()));
        }
    }
    const bool isObject = marks.tappable || element.attribute("data-object");
    // The name becomes a file name in CutPicture::Write, where a / would lead into another folder.
    if (marks.name.empty() || marks.name.find_first_of("/#") != std::string::npos)
        throw file.ProblemAt(element, "a marked group needs an id, without / or #");
    if (marks.loose && (isObject || !marks.start.empty()))
        throw file.ProblemAt(element, "a loose sprite is no object: it takes no data-object, data-tap or data-start");
    if (!marks.loose && !isObject)
        throw file.ProblemAt(element, "a marked group needs data-object, data-tap or data-sprite");
    return marks;
}

bool Marks::StartsSeen() const {
    // With no flags all_of is true, so a plain object is seen.
    return !loose && std::ranges::all_of(start, [](const auto& flag) { return flag == "untappable"; });
}

} // namespace bake
