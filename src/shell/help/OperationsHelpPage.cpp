/*
 * Builds the operations help page as one HTML string: a fixed head and introduction, then one
 * table row for each operation code from 0 to operationCodeCount - 1, read from the operation
 * table, and finally the closing tags.
 */
#include "shell/help/OperationsHelpPage.h"

#include "engine/OperationTable.h"

namespace vellorin {

namespace {

const QString pageStart = QStringLiteral(R"(<!DOCTYPE html>
<html lang="ja">
<head>
<meta charset="utf-8">
<title>操作の一覧</title>
<link rel="stylesheet" type="text/css" href="help.css">
</head>
<body>
<p class="nav"><a href="index.html">目次</a></p>
<h1>操作の一覧</h1>
<p>キャスティングの進み方は、「操作設定」で並べた操作の列で決まります。
スタートすると、まず画面がクリアされ、続いて並べた操作が上から順に一つずつ実行されます。
「次へ」を待つ操作では、コマンドバーの［次へ］ボタンを押すか、テーブルを右クリックすると先へ進みます。</p>
<p>番号は操作のコードです。キャスティングファイルには、操作一つにつき二文字のコードで記録されます。</p>
<table>
<tr><th>コード</th><th>操作</th><th>説明</th></tr>
)");

const QString pageEnd = QStringLiteral(R"(</table>
<p class="nav"><a href="index.html">目次</a></p>
</body>
</html>
)");

} // namespace

QString operationsHelpPage() {
    QString page = pageStart;
    const auto& table = operationTable();
    for (int code = 0; code < operationCodeCount; ++code) {
        const OperationInfo& operation = table[code];
        // The names begin with their code ("10. "); the code has a column of its own.
        const QString name = operation.name.mid(4).trimmed();
        QStringList lines;
        for (const QString& line : operation.descriptionLines)
            lines << line.toHtmlEscaped();
        // The first arg fills %1 with the code, and the second call fills the lowest remaining
        // markers, %2 and %3.
        page += QStringLiteral("<tr><td class=\"code\">%1</td><td>%2</td><td>%3</td></tr>\n")
                    .arg(code)
                    .arg(name.toHtmlEscaped(), lines.join(QStringLiteral("<br>")));
    }
    return page + pageEnd;
}

} // namespace vellorin
