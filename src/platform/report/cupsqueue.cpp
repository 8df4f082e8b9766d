#include "platform/report/cupsqueue.h"

#include <cups/cups.h>

#include <QFile>
#include <QStringList>
#include <memory>
#include <vector>

namespace rivo::report {

namespace {

struct IppDeleter {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using Ipp = std::unique_ptr<ipp_t, IppDeleter>;

using Refusal = PrintFailure::Refusal;

// The queue's own name: CUPS knows an instance only as a set of options on the client.
QByteArray queueName(const QString& queue) { return queue.section(u'/', 0, 0).toUtf8(); }
QByteArray instanceName(const QString& queue) { return queue.section(u'/', 1).toUtf8(); }

// Whether the print system answers at all. A request to a server that is gone fails with
// whatever the socket said ("Bad file descriptor", "No such file or directory"), so ask anew.
bool printSystemAnswers() {
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                5000, nullptr);
    if (!http) return false;
    httpClose(http);
    return true;
}

// The last request's failure: what it means for the operator and CUPS's words (the status
// name when the server gave none).
CupsAnswer lastError() {
    const ipp_status_t status = cupsLastError();
    const char* text = cupsLastErrorString();
    const QString words =
        text && *text ? QString::fromUtf8(text) : QString::fromUtf8(ippErrorString(status));
    Refusal refusal = Refusal::Other;
    if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || !printSystemAnswers())
        refusal = Refusal::NoPrintSystem;
    else if (status == IPP_STATUS_ERROR_NOT_FOUND)
        refusal = Refusal::NotFound;
    else if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS)
        refusal = Refusal::NotAccepting;
    else if (status == IPP_STATUS_ERROR_FORBIDDEN || status == IPP_STATUS_ERROR_NOT_AUTHORIZED ||
             status == IPP_STATUS_ERROR_NOT_AUTHENTICATED)
        refusal = Refusal::NotAllowed;
    // The scheduler tells a spent quota only in words, with a general status.
    else if (status == IPP_STATUS_ERROR_ACCOUNT_LIMIT_REACHED ||
             status == IPP_STATUS_ERROR_CUPS_ACCOUNT_LIMIT_REACHED ||
             words.contains(QStringLiteral("Quota limit"), Qt::CaseInsensitive))
        refusal = Refusal::Quota;
    return {false, words, refusal};
}

QString textOf(ipp_t* response, const char* name, ipp_tag_t tag) {
    ipp_attribute_t* attr = ippFindAttribute(response, name, tag);
    QStringList values;
    for (int i = 0; attr && i < ippGetCount(attr); ++i)
        if (const char* v = ippGetString(attr, i, nullptr); v && *v) values << QString::fromUtf8(v);
    return values.join(QStringLiteral(", "));
}

}  // namespace

CupsAnswer CheckCupsQueue(const QString& queue) {
    const QByteArray name = queueName(queue);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                     "/printers/%s", name.constData());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const wanted[] = {"printer-is-accepting-jobs", "printer-state-message",
                                         "printer-state-reasons"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(std::size(wanted)), nullptr, wanted);
    // A queue deleted while the printer dialog was open is not found here.
    const Ipp response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
    if (!response || cupsLastError() > IPP_STATUS_OK_CONFLICTING) return lastError();
    ipp_attribute_t* accepting =
        ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    if (!accepting || ippGetBoolean(accepting, 0)) return {true, {}};
    QString reason = textOf(response.get(), "printer-state-message", IPP_TAG_TEXT);
    if (reason.isEmpty()) reason = textOf(response.get(), "printer-state-reasons", IPP_TAG_KEYWORD);
    if (reason.isEmpty() || reason == QStringLiteral("none"))
        reason = QString::fromUtf8(ippErrorString(IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS));
    return {false, reason, Refusal::NotAccepting};
}

CupsOptions SavedCupsOptions(const QString& queue) {
    const QByteArray instance = instanceName(queue);
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queueName(queue).constData(),
                                         instance.isEmpty() ? nullptr : instance.constData());
    CupsOptions options;
    if (!dest) return options;
    for (int i = 0; i < dest->num_options; ++i)
        options.append({QByteArray(dest->options[i].name), QByteArray(dest->options[i].value)});
    cupsFreeDests(1, dest);
    return options;
}

CupsAnswer SubmitCupsJob(const QString& queue, const QString& pdf, const QString& title,
                         const CupsOptions& options) {
    std::vector<cups_option_t> list;
    list.reserve(options.size());
    for (const auto& [name, value] : options)
        list.push_back({const_cast<char*>(name.constData()), const_cast<char*>(value.constData())});
    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, queueName(queue).constData(),
                                   QFile::encodeName(pdf).constData(), title.toUtf8().constData(),
                                   int(list.size()), list.empty() ? nullptr : list.data());
    if (job <= 0) return lastError();
    return {true, {}};
}

}  // namespace rivo::report
