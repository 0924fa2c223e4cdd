// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "services/analytics/AppAnalyticsServiceClient.h"

#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QXmlStreamReader>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

namespace korvane::services {

namespace {

// The text entries of a property list's top-level dictionary; none when it is not one.
std::optional<QMap<QString, QString>> propertyListTexts(QIODevice &device)
{
    QXmlStreamReader xml(&device);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("plist") || !xml.readNextStartElement()
        || xml.name() != QLatin1String("dict"))
        return std::nullopt;
    QMap<QString, QString> texts;
    QString key;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("key"))
            key = xml.readElementText();
        else if (xml.name() == QLatin1String("string"))
            texts.insert(key, xml.readElementText());
        else
            xml.skipCurrentElement();
    }
    if (xml.hasError())
        return std::nullopt;
    return texts;
}

} // namespace

AppAnalyticsServiceClient::AppAnalyticsServiceClient() = default;
AppAnalyticsServiceClient::~AppAnalyticsServiceClient() = default;

std::optional<AppAnalyticsSDKOptions> AppAnalyticsServiceClient::optionsFromFile(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::optional<QMap<QString, QString>> texts = propertyListTexts(file);
    if (!texts)
        return std::nullopt;
    const QUrl endpoint(texts->value(QStringLiteral("ANALYTICS_ENDPOINT")), QUrl::StrictMode);
    // Usage events leave the machine only over an encrypted connection.
    if (!endpoint.isValid() || endpoint.scheme() != QLatin1String("https") || endpoint.host().isEmpty())
        return std::nullopt;
    return AppAnalyticsSDKOptions {endpoint};
}

QByteArray AppAnalyticsServiceClient::payload(const QString &name, const QVariantMap &parameters) const
{
    QVariantMap all = m_defaultParameters;
    all.insert(parameters);
    return QJsonDocument(
        QJsonObject {{QStringLiteral("name"), name}, {QStringLiteral("parameters"), QJsonObject::fromVariantMap(all)}})
        .toJson(QJsonDocument::Compact);
}

void AppAnalyticsServiceClient::logEvent(const QString &name, const QVariantMap &parameters)
{
    if (!m_options || !m_collectionEnabled)
        return;
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(m_options->endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // Delivery is best effort: a failed post is dropped, never retried or reported.
    QNetworkReply *reply = m_network->post(request, payload(name, parameters));
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

} // namespace korvane::services
