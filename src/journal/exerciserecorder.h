#pragma once

#include <functional>

#include <QObject>
#include <QString>

#include "modes/exercise.h"

// Listens to the exercise and adds a line to the journal for each one that ends, however it
// ends. An exercise of less than a second is no exercise. A line that cannot be written is told
// once a run, in the interface language of that moment: once the handler that ended the
// exercise has returned, or at once when the program is closing, since it ends after that.
class ExerciseRecorder : public QObject
{
    Q_OBJECT

public:
    ExerciseRecorder(const QString& journalPath, std::function<int()> languageBase,
                     QObject* parent = nullptr);

    void record(const ExerciseSummary& exercise);

private:
    QString m_journalPath;
    std::function<int()> m_languageBase;
    bool m_failureTold = false;
};
