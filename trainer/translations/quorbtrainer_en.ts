<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>trainer::StatisticsView</name>
    <message numerus="yes">
        <source>%n answer(s) in</source>
        <translation><numerusform>%n answer in</numerusform><numerusform>%n answers in</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n session(s).</source>
        <translation><numerusform>%n session.</numerusform><numerusform>%n sessions.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n time(s) unanswered</source>
        <translation><numerusform>%n time unanswered</numerusform><numerusform>%n times unanswered</numerusform></translation>
    </message>
</context>
<context>
    <name>trainer::TrainerWindow</name>
    <message numerus="yes">
        <source>%n questions</source>
        <translation><numerusform>%n question</numerusform><numerusform>%n questions</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Review: %n attitude(s) to get right</source>
        <translation><numerusform>Review: %n attitude to get right</numerusform><numerusform>Review: %n attitudes to get right</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Review ended with %n attitude(s) still to get right.</source>
        <translation><numerusform>Review ended with %n attitude still to get right.</numerusform><numerusform>Review ended with %n attitudes still to get right.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) unanswered: the time ran out.</source>
        <translation><numerusform>%n question unanswered: the time ran out.</numerusform><numerusform>%n questions unanswered: the time ran out.</numerusform></translation>
    </message>
</context>
</TS>