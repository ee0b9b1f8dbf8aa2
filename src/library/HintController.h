#pragma once

#include "library/CSVReader/CSVReader.h"
#include "library/RewardOffer.h"

class HttpCsvLoader;
class QueryManager;

/// A stage's current hint: that of its first unsolved step, with its texts and with what of it is unlocked.
class HintController : public RewardOffer {
public:
    int stagenum = 0;
    Ref<QueryManager> querymanager;
    /// Needed only if the hint sheet is downloaded.
    Ref<HttpCsvLoader> httpcsvloader;
    /// The notice that no video could be shown.
    Ref<SceneObject> HintErrWindow;

    /// The hint sheet; a hint number is the index of its row.
    std::vector<CSVReader::Row> res;
    /// The four cells of the current hint's row; each list holds one text or none.
    std::vector<std::string> progresslist;
    std::vector<std::string> hintlist;
    std::vector<std::string> answerlist;
    std::vector<std::string> answertxtlist;
    int hint_no = 0;
    int isHint = 0;
    int isAnswer = 0;
    /// What the next video unlocks: the hint, or the answer.
    bool isHintReward = false;
    bool isKotaeReward = false;

    void Load(Fields& fields) override;
    bool OnMessage(const Message& message) override;

    /// Brings the texts and the unlock state up to date with the steps solved so far.
    void CsVHintLoadedMake();
    void Init();
    /// Whether the current hint, or its answer, is unlocked.
    bool isHintsee();
    bool isAnswersee();

    void Rewardok() override;
    void Rewardng() override;
    void HintErrWindowClose();

protected:
    void OnStart() override;

private:
    Routine HintLoad();
    void CSVHintLoaded(const std::string& csvtext);
};
