/*
 * Bakes the content folder into the output folder in three rounds of jobs: art is read, then
 * pieces, sounds and copies are made, then the finished pictures are written. Each round ends
 * before the next is queued, so later jobs can use what earlier ones built without locking it. A
 * failing job leaves a line in the problems and the others go on.
 */
#include "bake/Bakery.h"

#include "bake/CutPicture.h"
#include "bake/Raster.h"
#include "bake/Sound.h"
#include "bake/Tables.h"

#include <thread>

namespace bake {
namespace {

/// One run of the bake. Work is queued as jobs and done in rounds; a job that raises adds to the report.
class Bakery {
public:
    explicit Bakery(const Settings& settings)
        : settings(settings), cache(settings.cache), output(settings.output), composer(settings.content / "art") {}

    Report Run() {
        ReadArt();
        RunJobs();

        QueueSounds(); // The longest jobs go first.
        QueueSprites();
        QueueCopies();
        RunJobs();

        // Waits for a round of its own because a picture's pieces may be rendered by different
        // workers. The captures refer to the map's entries, not to the loop's variables, so they
        // stay valid until the jobs run.
        for (const auto& [source, picture] : pictures)
            Queue(source, [&, &source = source, &picture = picture] {
                picture->Write(NameOf(source).replace_extension(), output);
            });
        RunJobs();

        // After a failure, output that was not renewed may still be the last good version, so
        // nothing is removed.
        if (problems.empty())
            for (const char* folder : {"art", "audio", "data", "fonts", "package", "scenes"})
                output.RemoveStale(folder);
        return {problems, cache.Misses()};
    }

private:
    // The source serves only to name the culprit when the work raises an error that doesn't say
    // where it happened.
    struct Job {
        fs::path source;
        std::function<void()> work;
    };

    // Turns content/art/a.svg into art/a.svg, which is also the path under the output folder. It
    // works on the text of the paths alone.
    fs::path NameOf(const fs::path& source) const { return source.lexically_relative(settings.content); }

    void ReadArt() {
        for (const fs::path& source : FilesUnder(settings.content / "art")) {
            if (source.extension() != ".svg")
                continue;
            // Libraries are added at once on this thread, so the composer has them all before any
            // worker starts. For other drawings the map entry is made here, while queueing; each
            // worker then fills only its own slot and the map itself doesn't change under them.
            if (NameOf(source).string().starts_with("art/lib/"))
                Do({source, [&] { composer.AddLibrary(source); }});
            else
                Queue(source,
                      [source, &picture = pictures[source]] { picture = std::make_unique<CutPicture>(source); });
        }
    }

    void QueueSprites() {
        // A drawing that could not be read left a null pointer. Its problem is already noted, and
        // the loops that follow dereference every entry.
        std::erase_if(pictures, [](const auto& entry) { return !entry.second; });
        for (const auto& [source, picture] : pictures)
            for (size_t piece = 0; piece < picture->PieceCount(); ++piece)
                Queue(source, [&, &picture = picture, piece] { picture->Render(piece, composer, cache); });
    }

    void QueueSounds() {
        for (const fs::path& source : FilesUnder(settings.content / "audio"))
            if (source.extension() == ".abc" || source.extension() == ".sox")
                Queue(source, [this, source] {
                    output.Write(NameOf(source).replace_extension(".ogg"),
                                 BakeSound(source, settings.soundBank, cache));
                });
    }

    void QueueCopies() {
        std::vector<fs::path> dialogue;
        for (const char* folder : {"scenes", "data", "package"})
            for (const fs::path& source : FilesUnder(settings.content / folder)) {
                // Matches only files directly in that folder; one in a deeper folder is copied
                // like any other.
                if (NameOf(source).parent_path() == "data/dialogue")
                    dialogue.push_back(source);
                else if (source.extension() == ".svg")
                    Queue(source,
                          [this, source] { output.Write(NameOf(source).replace_extension(".png"), Png(source)); });
                else
                    Queue(source, [this, source] { output.Write(NameOf(source), ReadChecked(source)); });
            }
        // All dialogue becomes one file, so it is one job, listed under the first source.
        if (!dialogue.empty())
            Queue(dialogue.front(), [this, dialogue] { output.Write("data/yorun_STAGE.csv", JoinDialogue(dialogue)); });
        Queue(settings.font, [this] { output.Write("fonts" / settings.font.filename(), ReadFile(settings.font)); });
    }

    std::string Png(const fs::path& source) {
        const std::string svg = composer.ComposeWhole(SvgFile(source));
        // The key is the composed drawing, so a change in library art that alters it also leads to
        // a new entry.
        return cache.Get("png " + svg, [&] {
            const Drawing drawing(svg);
            return Raster(drawing, drawing.Bounds()).ToPng();
        });
    }

    void Queue(const fs::path& source, std::function<void()> work) { jobs.push_back({source, std::move(work)}); }

    void RunJobs() {
        std::atomic<size_t> next = 0;
        // The core count may be reported as 0 when unknown, hence at least one worker.
        std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
        for (auto& worker : workers)
            worker = std::jthread([&] {
                // The counter gives each index to exactly one worker. The list is read without a
                // lock, so a job must not queue another.
                for (size_t job = next++; job < jobs.size(); job = next++)
                    Do(jobs[job]);
            });
        // Destroying the threads joins them, which has to happen before the jobs they read are
        // cleared.
        workers.clear();
        jobs.clear();
    }

    // Runs on worker threads, where an escaping exception would end the whole program. A Problem's
    // text is noted as it stands; other errors get the source put in front.
    void Do(const Job& job) {
        try {
            job.work();
        } catch (const Problem& problem) {
            Note(problem.what());
        } catch (const std::exception& error) {
            Note(job.source.string() + ": " + error.what());
        }
    }

    void Note(std::string problem) {
        const std::lock_guard lock(mutex);
        // Being a set, it keeps one copy when several pieces fail for the same reason, and its
        // order doesn't depend on which worker was first.
        problems.insert(std::move(problem));
    }

    // Held by reference, so the caller's settings must outlive the run.
    const Settings& settings;
    Cache cache;
    Output output;
    Composer composer;
    std::map<fs::path, std::unique_ptr<CutPicture>> pictures;
    std::vector<Job> jobs;
    std::mutex mutex;
    std::set<std::string> problems;
};

} // namespace

Report Bake(const Settings& settings) {
    // Checked first, because building the Bakery already creates the cache folder.
    if (!fs::is_directory(settings.content))
        throw std::runtime_error("there is no folder " + settings.content.string());
    return Bakery(settings).Run();
}

} // namespace bake
