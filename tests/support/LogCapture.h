#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include <mutex>

// Turns the developer's log on for its life and keeps every line written to it, as
// "category: text", instead of printing them. One at a time; lines may come from any thread.
class LogCapture {
public:
    LogCapture()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("oze.*=true"));
        previous_ = qInstallMessageHandler(&LogCapture::keep);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(previous_);
        QLoggingCategory::setFilterRules({});
        clear();
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList taken() const
    {
        const std::lock_guard lock(mutex());
        return lines();
    }
    // All the lines kept, one a line, for a failure's message.
    QString text() const { return taken().join('\n'); }
    bool contains(const QString& part) const { return text().contains(part); }
    void clear() const
    {
        const std::lock_guard lock(mutex());
        lines().clear();
    }

private:
    static void keep(QtMsgType, const QMessageLogContext& context, const QString& message)
    {
        const std::lock_guard lock(mutex());
        lines().append(QString::fromUtf8(context.category ? context.category : "") + ": " + message);
    }
    static std::mutex& mutex()
    {
        static std::mutex m;
        return m;
    }
    static QStringList& lines()
    {
        static QStringList kept;
        return kept;
    }

    QtMessageHandler previous_ = nullptr;
};
