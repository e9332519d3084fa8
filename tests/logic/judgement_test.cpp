#include "judgement/judgement.h"

#include "check/pattern_layout.h"
#include "check/rows_of_text.h"
#include "rhymebook/mandarin_sound.h"
#include "rhymebook/pinyin.h"
#include "tests/support/temp_data_dir.h"

#include <gtest/gtest.h>

namespace {

using namespace yinjian;
using namespace Qt::StringLiterals;

// Real poems against the shipped Pingshui dictionary (read only).
const yinjian::RhymeBooks& ShippedBooks()
{
    static const yinjian::RhymeBooks books = [] {
        auto loaded = yinjian::LoadRhymeBooks(RhymeSystem::Pingshui, QStringLiteral(YINJIAN_SOURCE_DIR "/data"));
        EXPECT_TRUE(loaded.ok()) << loaded.error().toStdString();
        return loaded.ok() ? std::move(loaded).value() : yinjian::RhymeBooks{};
    }();
    return books;
}

const QString k5PingNot = QStringLiteral("⊙○○●●-⊙●●○△-⊙●○○●-○○●●△");
const QString k5ZeNot = QStringLiteral("⊙●○○●-○○●●△-⊙○○●●-⊙●●○△");
const QString k5LvPingNot = QStringLiteral("⊙○○●●-⊙●●○△-⊙●○○●-○○●●△-⊙○○●●-⊙●●○△-⊙●○○●-○○●●△");
const QString k7PingNot = QStringLiteral("⊙○⊙●○○●-⊙●○○●●△-⊙●⊙○○●●-⊙○⊙●●○△");
const QString k7ZeNot = QStringLiteral("⊙●⊙○○●●-⊙○⊙●●○△-⊙○⊙●○○●-⊙●○○●●△");
const QString k7LvPingNot = QStringLiteral(
    "⊙○⊙●○○●-⊙●○○●●△-⊙●⊙○○●●-⊙○⊙●●○△-⊙○⊙●○○●-⊙●○○●●△-⊙●⊙○○●●-⊙○⊙●●○△");
const QString k7PingIn = QStringLiteral("⊙○⊙●●○△-⊙●○○●●△-⊙●⊙○○●●-⊙○⊙●●○△");
const QString k7ZeIn = QStringLiteral("⊙●○○●●△-⊙○⊙●●○△-⊙○⊙●○○●-⊙●○○●●△");
const QString k5LvZeNot = QStringLiteral("⊙●○○●-○○●●△-⊙○○●●-⊙●●○△-⊙●○○●-○○●●△-⊙○○●●-⊙●●○△");
const QString k7LvZeIn = QStringLiteral(
    "⊙●○○●●△-⊙○⊙●●○△-⊙○⊙●○○●-⊙●○○●●△-⊙●⊙○○●●-⊙○⊙●●○△-⊙○⊙●○○●-⊙●○○●●△");
const QString kPusaman = QStringLiteral("⊙○⊙●○○▲-⊙○⊙●○○▲-⊙●●○△-⊙○⊙●△-⊙○○●▲-⊙●○○▲-⊙●●○△-⊙○⊙●△");
const QString kShuidiao = QStringLiteral(
    "⊙●⊙○●-⊙●●○△-⊙○⊙●⊙●-⊙●●○△-⊙●⊙○⊙●-⊙●⊙○⊙●-⊙●●○△-⊙●⊙○●-⊙●●○△-⊙○⊙-○⊙●-●○△-"
    "⊙○⊙●⊙●-⊙●●○△-⊙●⊙○⊙●-⊙●⊙○⊙●-⊙●●○△-⊙●⊙○●-⊙●●○△");

const QString kNiannujiao = QStringLiteral(
    "●○○●-●○●-○●○○○▲-●●○○-○●●-○●○○●▲-●●○○-○○●●-●●○○▲-○○○●-●○○●○▲-○●○●○○-●○○●●-○○○▲-●●○○-○●●-"
    "○●○○○▲-●●○○-○○⊙●●-●○○▲-○○○●-●○○●○▲");
const QString kChibi = QStringLiteral(
    "大江东去，浪淘尽，千古风流人物，故垒西边，人道是，三国周郎赤壁，乱石穿空，惊涛拍岸，卷起千堆雪，江山如画，"
    "一时多少豪杰，遥想公瑾当年，小乔初嫁了，雄姿英发，羽扇纶巾，谈笑间，樯橹灰飞烟灭，故国神游，多情应笑我，早生华发，"
    "人生如梦，一尊还酹江月");

const QString kHuanxisha = QStringLiteral("⊙●⊙○⊙●△-⊙○⊙●●○△-⊙○⊙●●○△-⊙●⊙○○●●-⊙○⊙●●○△-⊙○⊙●●○△");

struct Expected {
    int line;
    int pos;
    VerdictItem::Kind kind;
    const char16_t* rule;
    const char16_t* words = u"";  // the message holds these
};

struct Case {
    const char* name;
    QString table;
    QString poem;  // lines joined by "，"
    bool ok;
    std::vector<Expected> items;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class JudgementOfRealLines : public testing::TestWithParam<Case> {};

TEST_P(JudgementOfRealLines, GivesTheTeachersVerdict)
{
    const Case& c = GetParam();
    const Verdict verdict = yinjian::JudgePoem(CutRhythmTable(c.table), c.poem.split(u'，'), ShippedBooks());
    QString all;
    for (const VerdictItem& item : verdict.items)
        all += QStringLiteral("\n%1:%2 %3 %4").arg(item.line).arg(item.pos).arg(item.rule, item.message);
    SCOPED_TRACE(all.toStdString());
    EXPECT_EQ(verdict.ok, c.ok);
    for (const Expected& expected : c.items) {
        const bool found = std::any_of(verdict.items.cbegin(), verdict.items.cend(), [&](const VerdictItem& item) {
            return item.line == expected.line && item.pos == expected.pos && item.kind == expected.kind
                   && item.rule == QString::fromUtf16(expected.rule)
                   && item.message.contains(QString::fromUtf16(expected.words));
        });
        EXPECT_TRUE(found) << "missing " << QString::fromUtf16(expected.rule).toStdString() << " at " << expected.line
                           << ":" << expected.pos;
    }
}

constexpr auto Fault = VerdictItem::Fault;
constexpr auto Excused = VerdictItem::Excused;
constexpr auto Note = VerdictItem::Note;

INSTANTIATE_TEST_SUITE_P(
    Rules, JudgementOfRealLines,
    testing::Values(
        // 杜牧《清明》: 纷 (文) beside 魂, 村 (元).
        Case{"first_line_borrows_a_neighbour_rhyme", k7PingIn, QStringLiteral("清明时节雨纷纷，路上行人欲断魂，借问酒家何处有，牧童遥指杏花村"), true, {{1, 7, Excused, u"首句借邻韵", u"“纷”属文韵，全诗押元韵"}}},
        Case{"first_line_in_another_group_is_a_fault", k7PingIn, QStringLiteral("清明时节雨纷纷，路上行人欲断肠，借问酒家何处有，牧童遥指杏花香"), false, {{1, 7, Fault, u"押韵", u"“纷”属文韵"}}},
        // 杜甫《复愁》十: 火云终不移.
        Case{"lone_level_rescued", k5ZeNot, QStringLiteral("江上亦秋色，火云终不移，巫山犹锦树，南国且黄鹂"), true, {{2, 1, Excused, u"孤平拗救", u"“仄平平仄平”"}}},
        Case{"lone_level_without_rescue", k5ZeNot, QStringLiteral("江上亦秋色，火云始不移，巫山犹锦树，南国且黄鹂"), false, {{2, 1, Fault, u"孤平", u"“仄平仄仄平”"}}},
        // 杜甫《覃山人隐居》: 南极老人自有星, the first position level.
        Case{"lone_level_in_seven_characters", k7ZeIn, QStringLiteral("南极老人自有星，北山移文谁勒铭，征君已去独松菊，哀壑无光留户庭"), false, {{1, 3, Fault, u"孤平", u"第四字“人”前后皆仄"}}},
        // 许浑《咸阳城东楼》: 溪云初起日沉阁，山雨欲来风满楼.
        Case{"small_twist_rescued_in_the_next_line", k7LvZeIn, QStringLiteral("一上高城万里愁，蒹葭杨柳似汀洲，溪云初起日沉阁，山雨欲来风满楼，鸟下绿芜秦苑夕，蝉鸣黄叶汉宫秋，行人莫问当年事，故国东来渭水流"), true, {{3, 5, Excused, u"对句相救", u"第三句“平平平仄仄平仄”第五字“日”小拗，第四句第五字“风”用平声相救，可"}}},
        Case{"small_twist_may_go_unrescued", k7LvZeIn, QStringLiteral("一上高城万里愁，蒹葭杨柳似汀洲，溪云初起日沉阁，山雨初来雨满楼，鸟下绿芜秦苑夕，蝉鸣黄叶汉宫秋，行人莫问当年事，故国东来渭水流"), true, {{3, 5, Excused, u"一三五不论"}}},
        // 来鹄《鹦鹉》: 衣 and 飞 (微) against 奇 (支); the first line breaks the tie.
        Case{"first_line_decides_a_tied_rhyme", k7ZeIn, QStringLiteral("色白还应及雪衣，觜红毛绿语仍奇，年年锁在金笼里，何似陇山闲处飞"), false, {{2, 7, Fault, u"押韵", u"“奇”属支韵"}}},
        // 李白《巴陵赠贾舍人》: 圣主恩深汉文帝.
        Case{"special_inversion", k7PingIn, QStringLiteral("贾生西望忆京华，湘浦南迁莫怨嗟，圣主恩深汉文帝，怜君不遣到长沙"), true, {{3, 6, Excused, u"特拗"}}},
        Case{"inversion_without_its_form", k7PingIn, QStringLiteral("贾生西望忆京华，湘浦南迁莫怨嗟，圣主恩深秦文帝，怜君不遣到长沙"), false, {{3, 6, Fault, u"平仄", u"第三句第六字“文”应仄而平"}}},
        // 高适《途中寄徐录事》: 落日风雨至，秋天鸿雁初.
        Case{"rescue_in_the_next_line", k5LvZeNot, QStringLiteral("落日风雨至，秋天鸿雁初，离忧不堪比，旅馆复何如，君又几时去，我知音信疏，空多箧中赠，长见右军书"), true, {{1, 4, Excused, u"对句相救", u"首句“仄仄平仄仄”第四字拗，第二句第三字“鸿”用平声相救，可"}}},
        Case{"no_rescue_in_the_next_line", k5LvZeNot, QStringLiteral("落日风雨至，秋天落雁初，离忧不堪比，旅馆复何如，君又几时去，我知音信疏，空多箧中赠，长见右军书"), false, {{1, 4, Fault, u"拗而未救"}}},
        // 李商隐《登乐游原》: 向晚意不适 (all oblique), saved by 登.
        Case{"all_oblique_line_rescued", k5ZeNot, QStringLiteral("向晚意不适，驱车登古原，夕阳无限好，只是近黄昏"), true, {{1, 4, Excused, u"对句相救"}}},
        Case{"three_level_tail", k5ZeNot, QStringLiteral("向晚意不适，驱车登古原，夕阳无限好，只是登黄昏"), false, {{4, 3, Fault, u"三平尾"}}},
        // 崔日用《饯唐永昌》: 今不鸣 ends level, oblique, level; no three-level tail.
        Case{"oblique_fourth_is_no_three_level_tail", k7PingIn, QStringLiteral("洛阳桴鼓今不鸣，朝野咸推重太平，冬至冰霜俱怨别，春来花鸟若为情"), false, {{1, 6, Fault, u"异读", u"首句第六字“不”读平声（尤韵）为“否”义，此处当读仄声，应平而仄"}}},
        // 王维《送元二使安西》: built on 失粘 between its couplets.
        Case{"broken_waist_form", k7PingIn, QStringLiteral("渭城朝雨浥轻尘，客舍青青柳色新，劝君更尽一杯酒，西出阳关无故人"), true, {{0, 0, Note, u"折腰体"}}},
        // 严维《酬诸公宿镜水宅》: one couplet breaks from the one before.
        Case{"broken_join", k7LvZeIn, QStringLiteral("幸免低头向府中，贵将藜藿与君同，阳雁叫霜来枕上，寒山映月在湖中，诗书何德名夫子，草木推年长数公，闻道汉家偏尚少，此身那此访芝翁"), false, {{3, 2, Fault, u"失粘"}}},
        // 杜甫《忆弟》二: the first couplet does not oppose.
        Case{"broken_couplet", k5LvZeNot, QStringLiteral("且喜河南定，不问邺城围，百战今谁在，三年望汝归，故园花自发，春日鸟还飞，断绝人烟久，东西消息稀"), false, {{2, 2, Fault, u"失对"}}},
        // 杜甫《春望》: 浑欲不胜簪 takes 胜 level; 孟浩然《与诸子登岘山》: 江山留胜迹 oblique.
        Case{"polyphone_read_level", k5LvZeNot, QStringLiteral("国破山河在，城春草木深，感时花溅泪，恨别鸟惊心，烽火连三月，家书抵万金，白头搔更短，浑欲不胜簪"), true, {{8, 4, Note, u"多音字", u"“胜”为多音字，此处读平声 shēng（蒸韵），合"}}},
        Case{"polyphone_read_oblique", k5LvZeNot, QStringLiteral("人事有代谢，往来成古今，江山留胜迹，我辈复登临，水落鱼梁浅，天寒梦泽深，羊公碑尚在，读罢泪沾襟"), true, {{1, 4, Excused, u"对句相救"}}},
        // 不 何 风 衣 王: the rare reading is another word (异读), a fault
        // unless its word is written; 吹 骑 看 望 听 过 胜 思: both readings live
        // (两读). Real lines; where poets never wrote the rare reading, a
        // famous line with one character put in.
        Case{"bu_level_is_another_word", k5ZeNot, QStringLiteral("白日依山尽，黄不入海流，欲穷千里目，更上一层楼"), false, {{2, 2, Fault, u"异读", u"第二句第二字“不”读平声（尤韵）为“否”义，此处当读仄声，应平而仄"}}},
        // 李白《独坐敬亭山》.
        Case{"bu_oblique_and_kan_level", k5ZeNot, QStringLiteral("众鸟高飞尽，孤云独去闲，相看两不厌，只有敬亭山"), true, {}},
        // 戴叔伦《过三闾庙》.
        Case{"he_level", k5PingNot, QStringLiteral("沅湘流不尽，屈子怨何深，日暮秋风起，萧萧枫树林"), true, {}},
        Case{"he_oblique_is_another_word", k5PingNot, QStringLiteral("沅湘流何尽，屈子怨何深，日暮秋风起，萧萧枫树林"), false, {{1, 4, Fault, u"异读", u"“何”读仄声（哿韵）为“负荷”义，此处当读平声，应仄而平"}}},
        // 杜甫《江南逢李龟年》: 好风景 is the 特拗, 风 level; 岐王 level.
        Case{"feng_and_wang_level", k7PingNot, QStringLiteral("岐王宅里寻常见，崔九堂前几度闻，正是江南好风景，落花时节又逢君"), true, {{3, 6, Excused, u"特拗"}}},
        Case{"wang_oblique_is_another_word", k7PingNot, QStringLiteral("岐王宅里寻常见，崔王堂前几度闻，正是江南好风景，落花时节又逢君"), false, {{2, 2, Fault, u"异读", u"“王”读仄声（漾韵）为“旺盛”义，此处当读平声，应仄而平"}}},
        Case{"feng_oblique_is_another_word", k5ZeNot, QStringLiteral("白日依山尽，黄河入海流，欲穷千风目，更上一层楼"), false, {{3, 4, Fault, u"异读", u"“风”读仄声（送韵）为“讽刺”义，此处当读平声，应仄而平"}}},
        // 刘禹锡《乌衣巷》; 徐铉《送宣州张员外》: 同衣锦 wears, oblique.
        Case{"yi_level", k7ZeIn, QStringLiteral("朱雀桥边野草花，乌衣巷口夕阳斜，旧时王谢堂前燕，飞入寻常百姓家"), true, {}},
        Case{"yi_oblique_in_its_word", k5LvZeNot, QStringLiteral("故国干戈后，怜君得意归，绮霞横郡阁，犀烛照渔矶，天迥青山远，江平白鸟飞，此行同衣锦，况是老莱衣"), true, {{7, 4, Note, u"异读", u"“衣”在“衣锦”中读仄声（未韵）为“衣著”义，合"}}},
        Case{"yi_oblique_without_its_word", k5LvZeNot, QStringLiteral("故国干戈后，怜君得意归，绮霞横郡阁，犀烛照渔矶，天迥青山远，江平白鸟飞，此行同衣袖，况是老莱衣"), false, {{7, 4, Fault, u"异读", u"“衣”读仄声（未韵）为“衣著”义，此处当读平声，应仄而平"}}},
        // 将帅's 将 lives in words of its own (诸将, 大将 …): 张籍's 征行将,
        // outside them, is named, not faulted.
        Case{"jiang_oblique_outside_its_words", k5LvPingNot, QStringLiteral("扬旌过陇头，陇水向西流，塞路依山远，戍城逢笛秋，寒沙阴漫漫，疲马去悠悠，为问征行将，谁封定远侯"), true, {{7, 5, Excused, u"异读", u"“将”读仄声（漾韵）为“将帅”义，须作此义解"}}},
        // 杜牧《寄扬州韩绰判官》 教吹箫; 杜牧《秋夕》 卧看.
        Case{"chui_level", k7PingIn, QStringLiteral("青山隐隐水迢迢，秋尽江南草未凋，二十四桥明月夜，玉人何处教吹箫"), true, {}},
        Case{"kan_oblique", k7ZeIn, QStringLiteral("银烛秋光冷画屏，轻罗小扇扑流萤，天阶夜色凉如水，卧看牵牛织女星"), true, {{4, 2, Note, u"多音字", u"“看”为多音字，此处读仄声 kàn（翰韵），合"}}},
        // 杜牧《过华清宫》 一骑 (noun) and 回望, oblique; 雍陶 应骑铁马 (verb), level.
        Case{"qi_and_wang_oblique", k7PingIn, QStringLiteral("长安回望绣成堆，山顶千门次第开，一骑红尘妃子笑，无人知是荔枝来"), true, {}},
        // 岑参《逢入京使》 东望; 李白《早发白帝城》 已过; 李涉《登山》 因过 level.
        Case{"guo_oblique", k7PingIn, QStringLiteral("朝辞白帝彩云间，千里江陵一日还，两岸猿声啼不住，轻舟已过万重山"), true, {}},
        Case{"guo_level", k7ZeIn, QStringLiteral("终日昏昏醉梦间，忽闻春尽强登山，因过竹院逢僧话，又得浮生半日闲"), true, {{3, 2, Note, u"多音字", u"“过”为多音字，此处读平声"}}},
        // 曹豳《春暮》 独听蛙, oblique; 窦叔向《表兄话旧》 不可听 rhymes level.
        Case{"ting_oblique", k7ZeIn, QStringLiteral("门外无人问落花，绿阴冉冉遍天涯，林莺啼到无声处，青草池塘独听蛙"), true, {}},
        Case{"ting_level", k7LvZeIn, QStringLiteral("夜合花开香满庭，夜深微雨醉初醒，远书珍重何由达，旧事凄凉不可听，去日儿童皆长大，昔年亲友半凋零，明朝又是孤舟别，愁见河桥酒幔青"), true, {{4, 7, Note, u"多音字", u"“听”为多音字，此处读平声"}}},
        // 王维《九月九日忆山东兄弟》 倍思亲, level; 孟浩然《登万岁楼》 乡思, oblique.
        Case{"si_level", k7ZeNot, QStringLiteral("独在异乡为异客，每逢佳节倍思亲，遥知兄弟登高处，遍插茱萸少一人"), true, {}},
        Case{"si_oblique", k7LvZeIn, QStringLiteral("万岁楼头望故乡，独令乡思更茫茫，天寒雁度堪垂泪，日落猿啼欲断肠，曲引古堤临冻浦，斜分远岸近枯杨，今朝偶见同袍友，却喜家书寄八行"), true, {{2, 4, Note, u"多音字", u"“思”为多音字，此处读仄声"}}},
        // 李商隐《春雨》 相望, level.
        Case{"wang_level", k7LvZeIn, QStringLiteral("怅卧新春白袷衣，白门寥落意多违，红楼隔雨相望冷，珠箔飘灯独自归，远路应悲春晼晚，残霄犹得梦依稀，玉珰缄札何由达，万里云罗一雁飞"), true, {{3, 6, Note, u"多音字", u"“望”为多音字，此处读平声"}}},
        // 雍陶《蜀路倦行因有所感》 应骑, level.
        Case{"qi_level", k7LvPingNot, QStringLiteral("乱峰碎石金牛路，过客应骑铁马行，白日欲斜催后乘，青云何处问前程，飞蝇一一皆先去，度鸟双双亦远鸣，蹇步不唯伤旅思，此中兼见宦途情"), true, {{2, 4, Note, u"多音字", u"“骑”为多音字，此处读平声"}}},
        // 唐廪《杨岐山》 清吹 (a noun), oblique.
        Case{"chui_oblique", k7LvZeIn, QStringLiteral("逗竹穿花越几村，还从旧路入云门，翠微不闭楼台出，清吹频回水石喧，天外鹤归松自老，岩间僧逝塔空存，重来白首良堪喜，朝露浮生不足言"), true, {{4, 2, Note, u"多音字", u"“吹”为多音字，此处读仄声"}}},
        // Ci: the same standing. 李白《菩萨蛮》 with 不 and 何 put in.
        Case{"ci_bu_level_is_another_word", kPusaman, QStringLiteral("平林漠漠烟如织，寒山一带伤心碧，暝色入高楼，有不楼上愁，玉阶空伫立，宿鸟归飞急，何处是归程，长亭更短亭"), false, {{4, 2, Fault, u"异读", u"“不”读平声（尤韵）为“否”义，此处当读仄声，应平而仄"}}},
        Case{"ci_he_oblique_is_another_word", kPusaman, QStringLiteral("平林漠漠烟如织，寒山一何伤心碧，暝色入高楼，有人楼上愁，玉阶空伫立，宿鸟归飞急，何处是归程，长亭更短亭"), false, {{2, 4, Fault, u"异读", u"“何”读仄声（哿韵）为“负荷”义，此处当读平声，应仄而平"}}},
        // 柳宗元《江雪》.
        Case{"oblique_rhymes_are_an_old_quatrain", k5PingNot, QStringLiteral("千山鸟飞绝，万径人踪灭，孤舟蓑笠翁，独钓寒江雪"), true, {{0, 0, Note, u"仄韵古绝", u"屑韵"}}},
        Case{"rhyme_outside_the_group", k7PingIn, QStringLiteral("清明时节雨纷纷，路上行人欲断魂，借问酒家何处有，牧童遥指杏花香"), false, {{4, 7, Fault, u"押韵", u"“香”属阳韵"}}},
        // 李白《送友人》 as the corpus prints it, 徵 (蒸) for 征 (庚): the group
        // is named as the rhyme books name it, 庚, not by the file's label.
        Case{"rhyme_group_in_the_books_name", k5LvPingNot, QStringLiteral("青山横北郭，白水绕东城，此地一为别，孤蓬万里徵，浮云游子意，落日故人情，挥手自兹去，萧萧班马鸣"), false, {{4, 5, Fault, u"押韵", u"所押庚韵"}}},
        Case{"character_not_listed", k5ZeNot, QStringLiteral("白日依山尽，黄河入海流，欲穷千里目，更上一层㐀"), true, {{4, 5, Note, u"未收字"}}},
        // 李白《菩萨蛮》: four runs of rhymes, oblique, level, oblique, level.
        Case{"ci_changes_rhyme", kPusaman, QStringLiteral("平林漠漠烟如织，寒山一带伤心碧，暝色入高楼，有人楼上愁，玉阶空伫立，宿鸟归飞急，何处是归程，长亭更短亭"), true, {}},
        Case{"ci_rhyme_out_of_its_run", kPusaman, QStringLiteral("平林漠漠烟如织，寒山一带伤心碧，暝色入高楼，有人楼上天，玉阶空伫立，宿鸟归飞急，何处是归程，长亭更短亭"), false, {{4, 5, Fault, u"押韵", u"“天”"}}},
        // 苏轼《念奴娇》: “壁” (第十七部) among rhymes of 第十八部; 谈笑间 puts
        // 间 where the tune wants an oblique, which only 间隔's 间 has: named.
        Case{"ci_neighbouring_entering_sections", kNiannujiao, kChibi, true, {{6, 6, Excused, u"入声通押", u"“壁”属第十七部"}, {16, 3, Excused, u"异读", u"“间”读仄声（谏韵）另为一词，须作此义解"}}},
        // 屋 (十五部) and 药 (十六部) are not rhymed with 月屑 (十八部) by the
        // Song poets any more than chance has it.
        Case{"ci_distant_entering_sections", kNiannujiao, QString(kChibi).replace(u'壁', u'木'), false, {{6, 6, Fault, u"押韵", u"“木”属第十五部"}}},
        Case{"ci_entering_sections_rarely_mixed", kNiannujiao, QString(kChibi).replace(u'壁', u'落'), false, {{6, 6, Fault, u"押韵", u"“落”属第十六部"}}},
        // 晏殊《浣溪沙》: 词林正韵 parts 灰 (杯, 回) from 咍 (来); the Pingshui book does not.
        Case{"ci_one_pingshui_group_over_two_sections", kHuanxisha, QStringLiteral("一曲新词酒一杯，去年天气旧亭台，夕阳西下几时回，无可奈何花落去，似曾相识燕归来，小园香径独徘徊"), true, {{5, 7, Excused, u"诗韵同部", u"（第三部）同在平水韵灰韵，词林正韵分部而诗韵同部，可"}}},
        Case{"ci_neither_section_nor_group", kHuanxisha, QStringLiteral("一曲新词酒一杯，去年天气旧亭台，夕阳西下几时回，无可奈何花落去，似曾相识燕归家，小园香径独徘徊"), false, {{5, 7, Fault, u"押韵", u"“家”"}}},
        // Song 浣溪沙 mixing what 词林正韵 parts: -m with -n (深 among 频 新,
        // the rhymes of its stanza), -am with -an (帘 among 年 钱 …); -n with
        // -an stays a fault.
        Case{"ci_song_mix_of_close_nasals", kHuanxisha, QStringLiteral("密叶阴阴翠幄深，梅黄弄雨正频频，榴花照眼一枝新，缑岭有人今毓粹，飞凫不日簉严宸，一尊敬寿太夫人"), true, {{1, 7, Excused, u"宋词混押", u"“深”属第十三部，与同段韵脚“频”“新”（第六部）不同部；宋词常混押，词林正韵分部，今作宜避"}}},
        Case{"ci_song_mix_of_open_nasals", kHuanxisha, QStringLiteral("记得山翁往少年，青楼一笑万金钱，宝鞍逐月玉鞭寒，老对冻醪留客话，醉爬短发枕书眠，伴人松雨隔疏帘"), true, {{6, 7, Excused, u"宋词混押", u"“帘”属第十四部"}}},
        // 苏轼《浣溪沙》 with 书 (鱼, 第四部) among 齐 rhymes (第三部): 支鱼 the
        // Song poets rhymed together; 家 (麻, 第十部) they did not.
        Case{"ci_song_mix_of_zhi_and_yu", kHuanxisha, QStringLiteral("山下兰芽短浸溪，松间沙路净无书，萧萧暮雨子规啼，谁道人生无再少，门前流水尚能西，休将白发唱黄鸡"), true, {{2, 7, Excused, u"宋词混押", u"“书”属第四部，与同段韵脚“溪”“啼”（第三部）不同部；宋词常混押"}}},
        Case{"ci_close_and_open_nasals_do_not_mix", kHuanxisha, QStringLiteral("记得山翁往少年，青楼一笑万金钱，宝鞍逐月玉鞭寒，老对冻醪留客话，醉爬短发枕书眠，伴人松雨隔疏人"), false, {{6, 7, Fault, u"押韵", u"“人”属第六部"}}},
        // 苏轼《水调歌头》: 高处不胜寒.
        Case{"ci_polyphone", kShuidiao, QStringLiteral("明月几时有，把酒问青天，不知天上宫阙，今夕是何年，我欲乘风归去，又恐琼楼玉宇，高处不胜寒，起舞弄清影，何似在人间，"
                                                       "转朱阁，低绮户，照无眠，不应有恨何事，长向别时圆，人有悲欢离合，月有阴晴圆缺，此事古难全，但愿人长久，千里共婵娟"),
             true,
             {{7, 4, Note, u"多音字", u"“胜”为多音字，此处读平声 shēng"}}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// 苏轼《念奴娇》 typed four ways: the verdict of the rows' own division.
TEST(Judgement, OneCiInAnyLineDivisionGivesOneVerdict)
{
    const QStringList rows = CutRhythmTable(kNiannujiao);
    const Verdict ideal = JudgePoem(rows, kChibi.split(u'，'), ShippedBooks());
    ASSERT_TRUE(ideal.ok);
    QString byStops = kChibi;
    byStops.replace(QStringLiteral("浪淘尽，"), QStringLiteral("浪淘尽、")).replace(u'，', u'\n');
    QString byEights;
    for (qsizetype i = 0; i < kChibi.size(); i += 8)
        byEights += kChibi.mid(i, 8) + u'\n';
    const QString divisions[] = {kChibi.split(u'，').join(u'\n'), kChibi, byStops, byEights};
    for (const QString& text : divisions)
        EXPECT_EQ(JudgePoem(rows, LayAlongRows(rows, text), ShippedBooks()).items, ideal.items) << text.toStdString();

    // A clause a character short is one fault where it is, not a cascade.
    const QString shortened = QString(kChibi).replace(QStringLiteral("故垒西边"), QStringLiteral("故垒西"));
    const Verdict verdict = JudgePoem(rows, LayAlongRows(rows, shortened), ShippedBooks());
    QStringList faults;
    for (const VerdictItem& item : verdict.items) {
        if (item.kind == VerdictItem::Fault)
            faults.append(item.message);
    }
    EXPECT_EQ(faults, QStringList{QStringLiteral("第四句应为四字，写了三字")});
}

// The judgement has no 28-line ceiling: a ci of 44 clauses is judged along
// all its rows.
TEST(Judgement, JudgesMoreRowsThanTheSheetHas)
{
    const QStringList rows = CutRhythmTable(kNiannujiao + u'-' + kNiannujiao);
    ASSERT_EQ(rows.size(), 44);
    const Verdict verdict = JudgePoem(rows, LayAlongRows(rows, kChibi + u'，' + kChibi), ShippedBooks());
    EXPECT_TRUE(verdict.ok);
    const QString changed = kChibi + u'，' + QString(kChibi).replace(u'月', u'风');
    const Verdict last = JudgePoem(rows, LayAlongRows(rows, changed), ShippedBooks());
    ASSERT_FALSE(last.ok);
    EXPECT_EQ(last.items.last().line, 44);
}

TEST(Judgement, MissingAndExcessLinesAreFaults)
{
    const Verdict verdict = yinjian::JudgePoem(CutRhythmTable(k5ZeNot),
                                               {QStringLiteral("白日依山尽"), QStringLiteral("黄河入海")}, ShippedBooks());
    EXPECT_FALSE(verdict.ok);
    QStringList rules;
    for (const VerdictItem& item : verdict.items)
        rules.append(QStringLiteral("%1 %2").arg(item.line).arg(item.rule));
    EXPECT_TRUE(rules.contains(QStringLiteral("2 字数"))) << rules.join(u',').toStdString();
    EXPECT_TRUE(rules.contains(QStringLiteral("3 句数"))) << rules.join(u',').toStdString();
}

TEST(Judgement, NewRhymesUseTheirOwnGroupsWithoutNeighbours)
{
    TempDataDir dir;
    dir.write(QStringLiteral("zhxy.dat"),
              Gbk(QStringLiteral("东,11,0,dong1\r\n风,11,0,feng1\r\n中,11,0,zhong1\r\n红,11,0,hong2\r\n春,9,0,chun1\r\n"
                                 "雨,14,1,yu3\r\n好,6,1,hao3\r\n")));
    const auto books = yinjian::LoadRhymeBooks(RhymeSystem::NewRhyme, dir.path());
    ASSERT_TRUE(books.ok()) << books.error().toStdString();
    const QStringList rows = {QStringLiteral("△"), QStringLiteral("△"), QStringLiteral("△")};
    EXPECT_TRUE(yinjian::JudgePoem(rows, {QStringLiteral("东"), QStringLiteral("风"), QStringLiteral("红")}, *books).ok);
    const Verdict verdict = yinjian::JudgePoem(rows, {QStringLiteral("东"), QStringLiteral("春"), QStringLiteral("红")}, *books);
    ASSERT_FALSE(verdict.ok);
    EXPECT_EQ(verdict.items.first().line, 2);
    EXPECT_EQ(verdict.items.first().rule, QStringLiteral("押韵"));
}

// The two modern books part where the 2019 standard regrouped the finals:
// 李商隐 rhymes 期 (qi) with 池 时 (the apical -i), one group in 中华通韵
// (四衣) but 齐 and 支 in 中华新韵; 苏轼 rhymes 峰 (eng) with 同 中 (ong),
// one group in 中华新韵 (庚) but 十四英 and 十五雍 in 中华通韵. Neither
// book has neighbouring groups to excuse the other.
TEST(Judgement, TheModernBooksRhymeByTheirOwnGroups)
{
    const QString dataDir = QStringLiteral(YINJIAN_SOURCE_DIR "/data");
    const auto newRhyme = LoadRhymeBooks(RhymeSystem::NewRhyme, dataDir);
    const auto commonRhyme = LoadRhymeBooks(RhymeSystem::CommonRhyme, dataDir);
    ASSERT_TRUE(newRhyme.ok() && commonRhyme.ok());
    const struct {
        const char* title;
        QString table;
        QString poem;
        bool rhymesInNewRhyme;
        bool rhymesInCommonRhyme;
    } poems[] = {
        {"夜雨寄北", k7ZeIn, QStringLiteral("君问归期未有期，巴山夜雨涨秋池，何当共剪西窗烛，却话巴山夜雨时"), false, true},
        {"题西林壁", k7PingIn, QStringLiteral("横看成岭侧成峰，远近高低各不同，不识庐山真面目，只缘身在此山中"), true, false},
    };
    const auto rhymeFaults = [](const Verdict& verdict) {
        QStringList faults;
        for (const VerdictItem& item : verdict.items) {
            if (item.kind == VerdictItem::Fault && item.rule == QStringLiteral("押韵"))
                faults.append(QStringLiteral("%1:%2 %3").arg(item.line).arg(item.pos).arg(item.message));
        }
        return faults;
    };
    for (const auto& poem : poems) {
        SCOPED_TRACE(poem.title);
        const QStringList rows = CutRhythmTable(poem.table);
        const QStringList lines = poem.poem.split(u'，');
        const QStringList inNewRhyme = rhymeFaults(JudgePoem(rows, lines, *newRhyme));
        const QStringList inCommonRhyme = rhymeFaults(JudgePoem(rows, lines, *commonRhyme));
        EXPECT_EQ(inNewRhyme.isEmpty(), poem.rhymesInNewRhyme) << inNewRhyme.join(u'\n').toStdString();
        EXPECT_EQ(inCommonRhyme.isEmpty(), poem.rhymesInCommonRhyme) << inCommonRhyme.join(u'\n').toStdString();
    }
}

TEST(Judgement, CiSectionsComeFromTheirOwnFileWhenThere)
{
    TempDataDir dir;
    dir.write(QStringLiteral("psy.dat"), Gbk(QStringLiteral("天,17,0,a\r\n寒,15,0,b\r\n东,1,0,c\r\n")));
    const QStringList rows = {QStringLiteral("△"), QStringLiteral("△")};
    const QStringList lines = {QStringLiteral("天"), QStringLiteral("寒")};
    const auto fromGroups = yinjian::LoadRhymeBooks(RhymeSystem::Pingshui, dir.path());
    ASSERT_TRUE(fromGroups.ok());
    const Verdict merged = yinjian::JudgePoem(rows, lines, *fromGroups);
    EXPECT_TRUE(merged.ok);
    EXPECT_EQ(merged.items.last().rule, QStringLiteral("词韵"));

    dir.write(QStringLiteral("clzy.dat"), Gbk(QStringLiteral("天,7,0,a\r\n寒,8,0,b\r\n")));
    const auto fromSections = yinjian::LoadRhymeBooks(RhymeSystem::Pingshui, dir.path());
    ASSERT_TRUE(fromSections.ok());
    EXPECT_FALSE(yinjian::JudgePoem(rows, lines, *fromSections).ok);
}

// The files of the shipped forms are read when there; a damaged one is
// refused with its line, never half read.
TEST(Judgement, FormFilesAreReadOrRefusedWithTheirLine)
{
    TempDataDir dir;
    dir.write(QStringLiteral("psy.dat"), Gbk(QStringLiteral("天,17,0,a\r\n")));
    dir.write(QStringLiteral("yunwei.dat"), Gbk(QStringLiteral("⊙⊙⊙-⊙⊙△,1:3△\r\n")));
    const auto read = yinjian::LoadRhymeBooks(RhymeSystem::Pingshui, dir.path());
    ASSERT_TRUE(read.ok()) << read.error().toStdString();
    EXPECT_EQ(read->freedRhymes.value(QStringLiteral("⊙⊙⊙-⊙⊙△")), (QList<FreedRhyme>{{1, 3, Tone::Level}}));

    dir.write(QStringLiteral("yunwei.dat"), Gbk(QStringLiteral("⊙⊙⊙-⊙⊙△,1:3△\r\n⊙⊙⊙,1:3\r\n")));
    const auto damaged = yinjian::LoadRhymeBooks(RhymeSystem::Pingshui, dir.path());
    ASSERT_FALSE(damaged.ok());
    EXPECT_TRUE(damaged.error().contains(QStringLiteral("韵位文件"))) << damaged.error().toStdString();
    EXPECT_TRUE(damaged.error().contains(QStringLiteral("第2行"))) << damaged.error().toStdString();
}

TEST(Judgement, ItemsSayWhatWouldMendThem)
{
    const Verdict verdict = JudgePoem(CutRhythmTable(k7PingIn),
                                      QStringLiteral("清明时节雨纷纷，路上行人欲断肠，借问酒家何处有，牧童遥指杏花香").split(u'，'),
                                      ShippedBooks());
    const auto rhyme = std::find_if(verdict.items.cbegin(), verdict.items.cend(),
                                    [](const VerdictItem& item) { return item.rule == QStringLiteral("押韵"); });
    ASSERT_NE(rhyme, verdict.items.cend());
    EXPECT_EQ(rhyme->requiredTone, Tone::Level);
    EXPECT_EQ(rhyme->rhymeGroup, 23);  // 阳, where 肠 and 香 rhyme
}

TEST(Judgement, CursorColumnSkipsPunctuationAndAnnotations)
{
    EXPECT_EQ(CharacterColumn(QStringLiteral("清明时节雨纷纷"), 3), 2);
    EXPECT_EQ(CharacterColumn(QStringLiteral("“清明”时节(韵)雨纷纷，"), 3), 4);
    EXPECT_EQ(CharacterColumn(QStringLiteral("清明"), 5), 2);
}

// The sound shown is that of the reading taken, told by its rhyme: 调 of
// 萧 is tiáo, of 尤 zhōu; 著 of 鱼 zhù though Mandarin reads it oblique; 折
// of 齐 has no Mandarin reading of its own, and none is shown.
TEST(Judgement, PolyphoneSoundsFollowTheirRhyme)
{
    const struct {
        const char16_t* character;
        int group;
        const char16_t* sound;
    } cases[] = {{u"调", 18, u"tiáo"}, {u"调", 27, u"zhōu"}, {u"调", 79, u"diào"}, {u"著", 7, u"zhù"}, {u"著", 101, u"zhuó"}, {u"折", 9, u""}, {u"胜", 26, u"shēng"}, {u"胜", 86, u"shèng"}};
    for (const auto& c : cases) {
        const QString character = QString::fromUtf16(c.character);
        const QList<Reading> readings = ShippedBooks().readings.readingsOf(character);
        const auto reading = std::find_if(readings.cbegin(), readings.cend(),
                                          [&c](const Reading& r) { return r.group == c.group; });
        ASSERT_NE(reading, readings.cend()) << c.group;
        const RhymeBooks& books = ShippedBooks();
        EXPECT_EQ(MandarinSoundOf(character, *reading, books.system, books.mandarin, books.mandarinAffinity),
                  QString::fromUtf16(c.sound))
            << character.toStdString() << " " << c.group;
    }
}

TEST(Judgement, PinyinTakesItsToneMark)
{
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"sheng1", u"shēng"}, {u"lv4", u"lǜ"}, {u"gou3", u"gǒu"}, {u"gui4", u"guì"}, {u"liu2", u"liú"}, {u"de5", u"de"}};
    for (const auto& [numbered, marked] : cases)
        EXPECT_EQ(yinjian::PinyinWithToneMark(QString::fromUtf16(numbered)), QString::fromUtf16(marked));
}

// A fault names the rhymes of its own stanza; a stanza with none of the
// run's names those before it. The run itself goes on across the break.
TEST(Judgement, CiRhymeFaultNamesItsStanzasRhymes)
{
    const QStringList rows = CutRhythmTable(QStringLiteral("⊙⊙△-⊙⊙△-⊙⊙△-⊙⊙△"));
    const QStringList rhyming = {u"一二东"_s, u"三四红"_s, u"五六风"_s, u"七八中"_s};
    const QStringList faulty = {u"一二东"_s, u"三四红"_s, u"五六风"_s, u"七八家"_s};
    const struct {
        const char* name;
        QList<int> stanzaStarts;
        QString words;
    } cases[] = {
        {"one stanza", {}, u"与同段韵脚“东”“红”“风”（第一部）不同韵"_s},
        {"two stanzas", {3}, u"与同段韵脚“风”（第一部）不同韵"_s},
        {"alone in its stanza", {4}, u"与前段韵脚“东”“红”“风”（第一部）不同韵"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RhymeBooks books = ShippedBooks();
        books.stanzaStarts.clear();
        if (!c.stanzaStarts.isEmpty())
            books.stanzaStarts.insert(RhythmTableKey(rows), c.stanzaStarts);
        EXPECT_TRUE(JudgePoem(rows, rhyming, books).ok);
        const Verdict verdict = JudgePoem(rows, faulty, books);
        ASSERT_EQ(verdict.items.size(), 1);
        EXPECT_EQ(verdict.items.first().message, u"第四句韵脚“家”属第十部，"_s + c.words);
    }
}

// The rhyme changes of a form start a new run, though the tone stays: 河传
// goes from 上声 (景 影, 第十一部) to 入声 (息 忆, 第十七部).
TEST(Judgement, CiRhymeChangeWithinOneToneStartsANewRun)
{
    const QStringList rows = CutRhythmTable(QStringLiteral("⊙⊙▲-⊙⊙▲-⊙⊙▲-⊙⊙▲"));
    const QStringList lines = {u"一晴景"_s, u"三花影"_s, u"五消息"_s, u"七相忆"_s};
    RhymeBooks books = ShippedBooks();
    books.rhymeChanges.clear();
    EXPECT_FALSE(JudgePoem(rows, lines, books).ok);
    books.rhymeChanges.insert(RhythmTableKey(rows), {3});
    EXPECT_TRUE(JudgePoem(rows, lines, books).ok);
    // A change marked in a line of the model text does the same.
    books.rhymeChanges.clear();
    EXPECT_TRUE(JudgePoem(rows, {lines.at(0), lines.at(1), u"五消息(换仄韵)"_s, lines.at(3)}, books).ok);
}

// A rhyme the form's table leaves "⊙" (its own example is read in the other
// tone there) is still a rhyme of its run by yunwei.dat: a reading of
// either tone in the run's section fits (禁 jīn or jìn, 枕 of 寝 in 第十三部
// with 心 深 林), a character of another section is a fault of either tone.
// Without the file the table's "⊙" alone never asks for a rhyme.
TEST(Judgement, FreedRhymePositionStillRhymesWithItsRun)
{
    const QStringList rows = CutRhythmTable(QStringLiteral("⊙⊙△-⊙⊙△-⊙⊙⊙-⊙⊙△"));
    const struct {
        const char* name;
        QString rhyme;
        bool ok;
        QString fault;
    } cases[] = {
        {"the book's tone", u"心"_s, true, {}},
        {"either reading", u"禁"_s, true, {}},
        {"the other tone only", u"枕"_s, true, {}},
        {"another section, level", u"家"_s, false, u"第三句韵脚“家”属第十部，与同段韵脚“心”“深”“林”（第十三部）不同韵"_s},
        {"another section, oblique", u"月"_s, false, u"第三句韵脚“月”属第十八部，与同段韵脚“心”“深”“林”（第十三部）不同韵"_s},
    };
    RhymeBooks books = ShippedBooks();
    books.freedRhymes.clear();
    books.freedRhymes.insert(RhythmTableKey(rows), {FreedRhyme{3, 3, Tone::Level}});
    RhymeBooks withoutFile = books;
    withoutFile.freedRhymes.clear();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList lines = {u"一二心"_s, u"三四深"_s, u"五六"_s + c.rhyme, u"七八林"_s};
        const Verdict verdict = JudgePoem(rows, lines, books);
        EXPECT_EQ(verdict.ok, c.ok);
        if (!c.ok) {
            ASSERT_EQ(verdict.items.size(), 1);
            EXPECT_EQ(verdict.items.first().rule, u"押韵"_s);
            EXPECT_EQ(verdict.items.first().message, c.fault);
        }
        EXPECT_TRUE(JudgePoem(rows, lines, withoutFile).ok);
    }
}

TEST(Judgement, RowsByRhythmTableAreReadOrRefused)
{
    const Result<RowsByRhythmTable> read = ParseRowsByRhythmTable(u"⊙⊙△-⊙⊙△,2\r\n○○▲-●●▲-○○▲,2,3\r\n"_s);
    ASSERT_TRUE(read.ok()) << read.error().toStdString();
    EXPECT_EQ(read->value(u"⊙⊙△-⊙⊙△"_s), QList<int>{2});
    EXPECT_EQ(read->value(u"○○▲-●●▲-○○▲"_s), (QList<int>{2, 3}));
    for (const QString& bad : {u"⊙⊙△,x\r\n"_s, u"⊙⊙△\r\n"_s, u"⊙⊙△,0\r\n"_s, u",2\r\n"_s})
        EXPECT_FALSE(ParseRowsByRhythmTable(bad).ok()) << bad.toStdString();
    EXPECT_EQ(RhythmTableKey({u"⊙⊙△"_s, u"⊙⊙△"_s, QString(), QString()}), u"⊙⊙△-⊙⊙△"_s);

    const Result<FreedRhymesByRhythmTable> freed = ParseFreedRhymesByRhythmTable(u"⊙⊙△-⊙⊙⊙,2:3△,1:2▲\r\n"_s);
    ASSERT_TRUE(freed.ok()) << freed.error().toStdString();
    EXPECT_EQ(freed->value(u"⊙⊙△-⊙⊙⊙"_s), (QList<FreedRhyme>{{2, 3, Tone::Level}, {1, 2, Tone::Oblique}}));
    for (const QString& bad : {u"⊙⊙⊙,2:3\r\n"_s, u"⊙⊙⊙,2△\r\n"_s, u"⊙⊙⊙,0:1△\r\n"_s, u"⊙⊙⊙,2:3○\r\n"_s,
                               u"⊙⊙⊙,2:3:1△\r\n"_s, u"⊙⊙⊙,\r\n"_s})
        EXPECT_FALSE(ParseFreedRhymesByRhythmTable(bad).ok()) << bad.toStdString();
}

}  // namespace
