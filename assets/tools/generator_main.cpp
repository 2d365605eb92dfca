// asset_generator: makes every file of the manifest under the output folder.
//
//   asset_generator --manifest FILE --styles FILE --out DIR --work DIR
//                   --label-font TTF --font-source TTF --font-licence FILE
//                   [--sheet PNG] [--dressup-sheet PNG] [--only picture|sound|particle|font]
//                   [--match TEXT]
//
// Pictures are drawn with cairo (illustrations stored with an 8-bit palette
// by pngquant), sounds made with festival, sox and lame,
// particle files written from presets, and the font copied with its licence
// beside it as NAME-LICENSE.txt. Without --only, files in the output folder
// that the manifest does not list are removed, so the folder matches it.
// --dressup-sheet writes the check sheet of the girl wearing each dress-up
// item, from the pictures in the output folder, whenever pictures were drawn.
#include <cairo.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>

#include "assets/tools/art/canvas.h"
#include "assets/tools/contact_sheet.h"
#include "assets/tools/dressup_sheet.h"
#include "assets/tools/label_font.h"
#include "assets/tools/manifest.h"
#include "assets/tools/particle_writer.h"
#include "assets/tools/picture_painter.h"
#include "assets/tools/run_tool.h"
#include "assets/tools/sound_maker.h"
#include "assets/tools/styles.h"

namespace fs = std::filesystem;

namespace {

// Holds the options by name, without the leading dashes. A missing option reads as an empty
// string, so callers cannot tell it from one given empty.
struct Options {
    std::map<std::string, std::string> values;
    std::string get(const std::string& key) const {
        const auto it = values.find(key);
        return it == values.end() ? "" : it->second;
    }
};

// Reads the arguments as pairs of name and value. An option given twice keeps its last value, and
// an unknown name is stored without complaint.
bool parseArgs(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        if (!key.starts_with("--")) return false;
        options.values[key.substr(2)] = argv[i + 1];
    }
    // argc also counts the program's name, so complete pairs make it odd: two pairs give 5. An
    // even count means that a name was left without its value.
    if (argc % 2 == 0) return false;
    for (const char* required : {"manifest", "styles", "out", "work", "label-font", "font-source", "font-licence"}) {
        if (options.get(required).empty()) return false;
    }
    return true;
}

// Used by both copyFont and prune, so the two agree on the name; otherwise prune would remove a
// licence just copied. "Label.ttf" gives "Label-LICENSE.txt".
std::string licenceName(const std::string& font) { return fs::path(font).stem().string() + "-LICENSE.txt"; }

bool writeText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return bool(out);
}

// A partial run (--only or --match) leaves the other files and the contact sheet alone.
std::string only(const Options& options) {
    if (!options.get("match").empty()) return "match";
    return options.get("only");
}

bool wanted(const Options& options, const assets::Entry& entry) {
    // --match TEXT: only the files whose names hold the text, while drawing.
    const auto match = options.get("match");
    if (!match.empty() && entry.name.find(match) == std::string::npos) return false;
    const auto kind = entry.kind;
    const auto filter = options.get("only");
    if (filter.empty()) return true;
    if (filter == "sound") return kind == assets::Kind::Effect || kind == assets::Kind::Music;
    return filter == assets::kindWord(kind);
}

class Generator {
public:
    Generator(const Options& options, const assets::StyleTable& styles, const assets::LabelFont& font, int pictureCount)
        : options_(options),
          styles_(styles),
          font_(font),
          out_(options.get("out")),
          work_(options.get("work")),
          sheet_(pictureCount, font) {}

    // Reports a failure with the entry's manifest line and returns it, so that main can count it
    // and carry on with the next entry.
    bool make(const assets::Entry& entry) {
        std::string error;
        const bool ok = makeOne(entry, error);
        if (!ok) std::cerr << "line " << entry.line << " " << entry.name << ": " << error << '\n';
        return ok;
    }

    bool finish() {
        const auto sheet = options_.get("sheet");
        // No sheet to write counts as success. That is so when none was asked for, or when --only
        // leaves the pictures out and the grid would be blank.
        if (sheet.empty() || (!only(options_).empty() && only(options_) != "picture")) return true;
        return sheet_.write(sheet);
    }

    // The dress-up sheet reads the pictures on disk, so a partial run that
    // redrew some of them shows them too.
    bool dressupSheet() {
        const auto sheet = options_.get("dressup-sheet");
        const auto filter = options_.get("only");
        if (sheet.empty() || (!filter.empty() && filter != "picture")) return true;
        std::string error;
        const fs::path drawn = work_ / "dressup_sheet.png";
        if (!assets::writeDressupSheet(out_, font_, drawn, error) ||
            !assets::runTool(
                {"pngquant", "--speed", "1", "--nofs", "--strip", "--force", "--output", sheet, "--", drawn.string()},
                error)) {
            std::cerr << "dress-up sheet: " << error << '\n';
            return false;
        }
        return true;
    }

private:
    bool makeOne(const assets::Entry& entry, std::string& error) {
        const fs::path target = out_ / entry.name;
        if (entry.kind == assets::Kind::Font) return copyFont(target, error);
        const auto style = styles_.find(entry.name);
        if (!style) {
            error = "no style fits this name";
            return false;
        }
        switch (entry.kind) {
            case assets::Kind::Picture:
                return picture(entry, *style, target, error);
            case assets::Kind::Particle: {
                const auto text = assets::particlePlist(*style->style, error);
                return !text.empty() && writeText(target, text);
            }
            case assets::Kind::Effect:
            case assets::Kind::Music:
                return assets::makeSound(*style->style, style->label, target, work_, error);
            case assets::Kind::Font:
                break;
        }
        return false;
    }

    bool picture(const assets::Entry& entry, const assets::ResolvedStyle& style, const fs::path& target,
                 std::string& error) {
        cairo_surface_t* surface =
            assets::paintPicture(entry.width, entry.height, style, assets::PaintContext{font_, styles_}, error);
        if (!surface) return false;
        // Illustrations are flat colour: an 8-bit palette holds them without
        // a visible change at a third of the bytes (no dithering, so no
        // noise). "truecolour" keeps a picture that needs smooth gradients whole.
        const bool palette = assets::art::findDrawing(style.style->kind) && !style.style->flag("truecolour");
        const fs::path drawn = palette ? work_ / "drawn.png" : target;
        const bool written = cairo_surface_write_to_png(surface, drawn.c_str()) == CAIRO_STATUS_SUCCESS;
        sheet_.add(entry.name, surface);
        cairo_surface_destroy(surface);
        if (!written) {
            error = "cannot write " + drawn.string();
            return false;
        }
        return !palette || assets::runTool({"pngquant", "--speed", "1", "--nofs", "--strip", "--force", "--output",
                                            target.string(), "--", drawn.string()},
                                           error);
    }

    bool copyFont(const fs::path& target, std::string& error) {
        std::error_code ec;
        fs::copy_file(options_.get("font-source"), target, fs::copy_options::overwrite_existing, ec);
        // The licence is copied only after the font itself succeeded. Both copies share ec, so the
        // check below covers whichever one failed.
        if (!ec) {
            fs::copy_file(options_.get("font-licence"), out_ / licenceName(target.filename().string()),
                          fs::copy_options::overwrite_existing, ec);
        }
        if (ec) error = "cannot copy the font: " + ec.message();
        return !ec;
    }

    const Options& options_;
    const assets::StyleTable& styles_;
    const assets::LabelFont& font_;
    fs::path out_, work_;
    assets::ContactSheet sheet_;
};

// Keeps the output folder to exactly the manifest (plus font licences).
void prune(const fs::path& out, const assets::Manifest& manifest) {
    std::set<std::string> keep;
    for (const auto& entry : manifest.entries) {
        keep.insert(entry.name);
        if (entry.kind == assets::Kind::Font) keep.insert(licenceName(entry.name));
    }
    for (const auto& item : fs::directory_iterator(out)) {
        if (!keep.contains(item.path().filename().string())) {
            std::cerr << "removing " << item.path().filename().string() << " (not in the manifest)\n";
            fs::remove_all(item.path());
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseArgs(argc, argv, options)) {
        std::cerr << "usage: asset_generator --manifest FILE --styles FILE --out DIR --work DIR --label-font TTF "
                     "--font-source TTF --font-licence FILE [--sheet PNG] [--dressup-sheet PNG] [--only KIND] "
                     "[--match TEXT]\n";
        return 2;
    }
    const auto manifest = assets::readManifest(options.get("manifest"));
    const auto styles = assets::readStyles(options.get("styles"));
    for (const auto& e : manifest.errors) std::cerr << "manifest " << e << '\n';
    for (const auto& e : styles.errors) std::cerr << e << '\n';
    const auto drawingErrors = assets::art::registrationErrors();
    for (const auto& e : drawingErrors) std::cerr << e << '\n';
    const assets::LabelFont font(options.get("label-font"));
    if (!font.ok()) std::cerr << "cannot load the label font " << options.get("label-font") << '\n';
    if (!manifest.errors.empty() || !styles.errors.empty() || !drawingErrors.empty() || !font.ok()) return 1;

    fs::create_directories(options.get("out"));
    fs::create_directories(options.get("work"));
    int pictures = 0;
    for (const auto& entry : manifest.entries) pictures += entry.kind == assets::Kind::Picture ? 1 : 0;

    Generator generator(options, styles, font, pictures);
    int failures = 0;
    int made = 0;
    for (const auto& entry : manifest.entries) {
        if (!wanted(options, entry)) continue;
        failures += generator.make(entry) ? 0 : 1;
        ++made;
    }
    if (only(options).empty()) prune(options.get("out"), manifest);
    if (!generator.finish()) {
        std::cerr << "cannot write the contact sheet\n";
        ++failures;
    }
    if (!generator.dressupSheet()) ++failures;
    std::cout << made - failures << " of " << made << " files made in " << options.get("out") << '\n';
    return failures == 0 ? 0 : 1;
}
