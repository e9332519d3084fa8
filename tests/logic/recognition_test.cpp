// Recognition over real poems: every regulated form, a 排律 and ci of many
// tunes, each written one phrase per line, as prose, with its pause marks
// swapped between 、 and ，, and with its pauses left unwritten. Read
// against the shipped pattern library and Pingshui dictionary.

#include "check/pattern_layout.h"
#include "model/pattern_library.h"
#include "model/tune_index.h"
#include "recognition/long_regulated.h"
#include "recognition/recognition.h"
#include "recognition/regulated_reading.h"
#include "rhymebook/rhyme_book_shelf.h"
#include "rhymebook/rhyme_dictionary.h"

#include <memory>

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace yinjian;

namespace {

const QString kDataDir = QStringLiteral(YINJIAN_SOURCE_DIR "/data");

struct KnownPoem {
    const char* name;
    const char* pattern;
    const char* text;
};

// Famous Tang poems (one per regulated form), 钱起's 排律 on the 湘灵鼓瑟,
// and Song ci of chinese-poetry named by their file and place in it.
const KnownPoem kKnownPoems[] = {
    {"chu_sai_zao_fa_bai_di_cheng", "七绝·平起首句入韵", "朝辞白帝彩云间，千里江陵一日还。两岸猿声啼不住，轻舟已过万重山。"},
    {"jiang_nan_feng_li_gui_nian", "七绝·平起首句不入韵", "岐王宅里寻常见，崔九堂前几度闻。正是江南好风景，落花时节又逢君。"},
    {"fu_rong_lou_song_xin_jian", "七绝·仄起首句入韵", "寒雨连江夜入吴，平明送客楚山孤。洛阳亲友如相问，一片冰心在玉壶。"},
    {"jiu_yue_jiu_ri", "七绝·仄起首句不入韵", "独在异乡为异客，每逢佳节倍思亲。遥知兄弟登高处，遍插茱萸少一人。"},
    {"qian_tang_hu_chun_xing", "七律·平起首句入韵", "孤山寺北贾亭西，水面初平云脚低。几处早莺争暖树，谁家新燕啄春泥。乱花渐欲迷人眼，浅草才能没马蹄。最爱湖东行不足，绿杨阴里白沙堤。"},
    {"ke_zhi", "七律·平起首句不入韵", "舍南舍北皆春水，但见群鸥日日来。花径不曾缘客扫，蓬门今始为君开。盘飧市远无兼味，樽酒家贫只旧醅。肯与邻翁相对饮，隔篱呼取尽余杯。"},
    {"jin_se", "七律·仄起首句入韵", "锦瑟无端五十弦，一弦一柱思华年。庄生晓梦迷蝴蝶，望帝春心托杜鹃。沧海月明珠有泪，蓝田日暖玉生烟。此情可待成追忆，只是当时已惘然。"},
    {"wen_guan_jun", "七律·仄起首句不入韵", "剑外忽传收蓟北，初闻涕泪满衣裳。却看妻子愁何在，漫卷诗书喜欲狂。白日放歌须纵酒，青春作伴好还乡。即从巴峡穿巫峡，便下襄阳向洛阳。"},
    {"qing_qing_shui_zhong_pu", "五绝·平起首句入韵", "青青水中蒲，长在水中居。寄语浮萍草，相随我不如。"},
    {"shan_zhong", "五绝·平起首句不入韵", "长江悲已滞，万里念将归。况属高风晚，山山黄叶飞。"},
    {"ge_shu_ge", "五绝·仄起首句入韵", "北斗七星高，哥舒夜带刀。至今窥牧马，不敢过临洮。"},
    {"xiang_si", "五绝·仄起首句不入韵", "红豆生南国，春来发几枝。愿君多采撷，此物最相思。"},
    {"wan_qing", "五律·平起首句入韵", "深居俯夹城，春去夏犹清。天意怜幽草，人间重晚晴。并添高阁迥，微注小窗明。越鸟巢干后，归飞体更轻。"},
    {"song_you_ren", "五律·平起首句不入韵", "青山横北郭，白水绕东城。此地一为别，孤蓬万里征。浮云游子意，落日故人情。挥手自兹去，萧萧班马鸣。"},
    {"zhong_nan_shan", "五律·仄起首句入韵", "太乙近天都，连山接海隅。白云回望合，青霭入看无。分野中峰变，阴晴众壑殊。欲投人处宿，隔水问樵夫。"},
    {"chun_wang", "五律·仄起首句不入韵", "国破山河在，城春草木深。感时花溅泪，恨别鸟惊心。烽火连三月，家书抵万金。白头搔更短，浑欲不胜簪。"},
    {"xiang_ling_gu_se", "五言排律·仄起首句不入韵", "善鼓云和瑟，常闻帝子灵。冯夷空自舞，楚客不堪听。苦调凄金石，清音入杳冥。苍梧来怨慕，白芷动芳馨。流水传潇浦，悲风过洞庭。曲终人不见，江上数峰青。"},
    {"song1000_160", "生查子", "红尘陌上游，碧柳堤边住。才趁彩云来，又逐飞花去。深深美酒家，曲曲幽香路。风月有情时，总是相思处。"},
    {"song7000_40", "长相思", "锦衾香。玉枕双。昨夜深深小洞房。回头已断肠。背兰缸。梦仙乡。风撼梧桐雨洒窗。今宵好夜长。"},
    {"song4000_560", "卜算子", "咄咄汝何人，眼在眉毛下。明月相随万里来，何处分真假。问著总无言，有口番成哑。荆棘林中自在身，即是知音者。"},
    {"song13000_980", "点绛唇", "花事无多，笙歌绾取东风住。玉彝雕俎，楼外更筹屡。醉唤骊驹，催上天梯去。君知否。半边铜虎。邓艾经行路。"},
    {"song12000_920", "昭君怨", "歌舞籍中第一。情致人间第一。年纪不多儿。尽娇痴。昨夜华严阁下。今夜海棠洞下。多少别离情。泪盈盈。"},
    {"song1000_980", "好事近", "箫鼓却微寒，犹是芳菲时节。分付塞鸿归后，剩一钩寒月。双垂锦幄谢残枝，馀香恋衣结。又被鸟声呼醒，似征鞍催发。"},
    {"song8000_880", "菩萨蛮", "湿云不渡溪桥冷。娥寒初破东风影。溪下水声长。一枝和月香。人怜花似旧，花不知人瘦。独自倚阑干，夜深花正寒。"},
    {"song20000_680", "清平乐", "晨辉初转。拜舞金銮殿。想见对敭符睿春，天语丁宁见晚。雍容玉笋班聊，功名早上凌烟。金鼎刀圭莫惜，愿随鸡犬升仙。"},
    {"song1000_280", "诉衷情令", "凭觞静忆去年秋，桐落故溪头。诗成自写红叶，和恨寄东流。人脉脉，水悠悠。几多愁。雁书不到，蝶梦无凭，漫倚高楼。"},
    {"song8000_780", "霜天晓角", "倚天绝壁。直下江千尺。天际两蛾凝黛，愁与恨、几时极。怒潮风正急。酒醒闻塞笛。试问谪仙何处，青天外、远烟碧。"},
    {"song0_300", "武陵春", "秋染青溪天外水，风棹采菱还。波上逢郎密意传。语近隔丛莲。相看忘却归来路，遮日小荷圆。菱蔓虽多不上船。心眼在郎边。"},
    {"song1000_900", "朝中措", "新开湖水浸遥天。风叶响珊珊。记得昔游情味，浩歌不怕朝寒。故人一去，高名万古，长对孱颜。惟有落霞孤骛，晚年依旧争还。"},
    {"song1000_940", "一落索", "正是看花天气。为春一醉。醉来却不带花归，诮不解、看花意。试问此花明媚。将花谁比。只应花好似年年，花不似、人憔悴。"},
    {"song2000_480", "眼儿媚", "西溪回合小青苍。梅雨弄残阳。意行陇亩，景分庭院，乳燕春长。酒深不用人歌啸，锄圃试商量。细晞菜甲，旋寻蔬笋，一梦黄粱。"},
    {"song8000_100", "人月圆", "骄云不向天边聚，密雪自飞空。佳人纤手，霎时造化，珠走盘中。六街灯市，争圆斗小，玉碗频供。香浮兰麝，寒消齿颊，粉脸生红。"},
    {"song0_260", "西江月", "师师生得艳冶，香香於我情多。安安那更久比和。四个打成一个。幸自苍皇未款，新词写处多磨。几回扯了又重挼。奸字中心著我。"},
    {"song5000_80", "桃源忆故人", "芳菲已有东风露。寒著轻罗未去。午夜鸾车鹤驭。散入千莲步。粉香度曲嬉游女。草草相逢无据。肠断泪零无数。洒作花梢雨。"},
    {"song14000_860", "少年游", "四山烟霭未分明。宿雨破新晴。万顷湖光，一堤柳色，人在画图行。清明过了春无几，花事已飘零。莫待斜阳，便寻归棹，家隔两重城。"},
    {"song0_900", "更漏子", "雪肌轻，花脸薄。愁困不忺梳掠。眉翠袅，眼波长。偎人言语香。看难厌，怜不足。苦恨别离何速。珠树远，彩鸾孤。今生重见无。"},
    {"song12000_240", "柳梢青", "浓碧抟枝，柔黄衬紫，独殿春风。菡萏轻盈，甘瓜馥郁，叶萼相重。人生一笑难同。更馀韵、都藏笑中。日助清芬，酒添风味，须与从容。"},
    {"song6000_700", "醉花阴", "薄雾浓云愁永昼。瑞脑消金兽。佳节又重阳，玉枕纱厨，半夜凉初透。东篱把洒黄昏后，有暗香盈袖。莫道不消魂，帘卷西风，人似黄花瘦。"},
    {"song0_760", "南乡子", "翠密红繁。水国凉生未是寒。雨打荷花珠不定，轻翻。冷泼鸳鸯锦翅斑。尽日凭阑。弄蕊拈花仔细看。偷得袅蹄新铸样，无端。藏在红房艳粉间。"},
    {"song0_940", "鹊桥仙", "日长天气，深深庭院，又是春愁滋味。池边昨夜雨兼风，战红杏、馀香乱坠。阴阴亭榭，暖烟轻柳，万缕黄金窣地。一双新燕却重来，但暗把、罗巾掩泪。"},
    {"song1000_760", "浪淘沙令", "昨日出东城。拭探春情。墙头红杏暗如倾。槛内群芳芽未吐，早已回春。绮陌敛香尘。雪霁前村。东君用意不辞辛。料想春光先到处，吹绽梅英。"},
    {"song1000_300", "虞美人", "飞花自有牵情处。不向枝边坠。随风飘荡已堪愁。更伴东流流水、过秦楼。楼中翠黛含春怨。闲倚阑干见。远弹双泪惜香红。暗恨玉颜光景、与花同。"},
    {"song1000_740", "临江仙", "谁道东阳都瘦损，凝然点漆精神。瑶林终自隔风尘，试看披鹤氅，仍是谪仙人。省可清言挥玉麈，真须保器全真。风流何似道家纯。不应同蜀客，惟爱卓文君。"},
    {"song2000_260", "破阵子", "漂泊天隅佳节，追随花下群贤。只欠山阴修禊帖，却比兰亭有管弦。舞裙香未湔。泪竹斑中宿雨，折桐雪里蛮烟。唤起杜陵饥客恨，人在长安曲水边。碧云千叠山。"},
    {"song4000_0", "小重山", "枕上阊门五报更。蜡灯香灺冷，恨天明。青苹风转彩帆轻。樯头燕，多谢伴人行。临镜想倾城。两尖愁黛浅，泪波横。艳歌重记遣离情。缠绵处，翻是断肠声。"},
    {"song0_840", "定风波", "把酒花前欲问天。春来秋去苦茫然。风雨满枝花满地。何事。却教纤草占流年。试把钿筝重促柱。无绪。酒阑清泪滴朱弦。赖有玉人相顾好。轻笑。却疑春色在婵娟。"},
    {"song2000_340", "苏幕遮", "水风轻，吹不皱。上下浮光，两镜光相就。云锦摇香吹散酒。细听清谈，玉屑津津嗽。明月前，斜阳后。竹露秋声，拂拂寒生袖。掇取湖山聊入手。紫阁黄扉，到了终须有。"},
    {"song7000_320", "青玉案", "平生百绕垂虹路。看万顷、翻云去。山澹夕晖帆影度。菱歌风断，袜罗尘散，总是关情处。少年陈迹今迟暮。走笔犹能醉时句。花底自成心暗许。旧家春事，觉来客恨，分付疏篷雨。"},
    {"song5000_920", "天仙子", "雪似杨花飞不定。枝上冻禽昏欲暝。寒窗相对话分飞，箫鼓静。灯炯炯。一曲阳关和泪听。酒入离肠愁欲凝。往事不堪重记省。劝君莫上玉楼梯，风力劲。山色暝。忍看去时楼下径。"},
    {"song11000_380", "行香子", "白露园蔬。碧水溪鱼。笑先生、网钓还锄。小窗高卧，风展残书。看北移山，盘谷序，辋川图。白饭青刍。赤脚长须。客来时、酒尽重沽。听风听雨，吾爱吾庐。笑本无心，刚自瘦，此君疏。"},
    {"song6000_400", "风入松", "粉娇曾隔翠帘看。横玉声寒。夜深不管柔荑冷，樱朱度、香喷云鬟。霜月摇摇吹落，梅花簌簌惊残。萧郎且放凤箫闲。何处骖鸾。静听三弄霓裳罢，魂飞断、愁里关山。三十六宫天近，念奴却在人间。"},
    {"song1000_460", "水调歌头", "昵昵儿女语，灯火夜微明。恩冤尔汝来去，弹指泪和声。忽变轩昂勇士，一鼓填然作气，千里不留行。回首暮云远，飞絮搅青冥。众禽里，真彩凤，独不鸣。跻攀寸步千险，一落百寻轻。烦子指间风雨，置我肠中冰炭，起坐不能平。推手从归去，无泪与君倾。"},
    {"song3000_280", "满江红", "两峡崭岩，问谁占、清风旧筑。更满眼、云来鸟去，涧红山绿。世上无人供笑傲，门前有客休迎肃。怕凄凉、无物伴君时，多栽竹。风采妙，凝冰玉。诗句好，馀膏馥。叹只今人物，一夔应足。人似秋鸿无定住，事如飞弹须园熟。笑君侯、陪酒又陪歌，阳春曲。"},
    {"song14000_280", "沁园春", "问讯溪庄，景如之何，吾为平章。自月湖不见，江山零落，骊塘去后，烟月凄凉。有老先生，如梅峰者，健笔纵横为发扬。还添得，石屏诗句，一段风光。主人雅兴徜徉。每携客临流泛羽觞。想归来松菊，小烦管领，同盟鸥鹭，未许相忘。我道其间，如斯人物，只合盛之白玉堂。还须把，扁舟借我，散发沧浪。"},
    {"song3000_520", "水龙吟", "邦人前世条缘，福星遇得长庚李。光芒初照，一声霹雳，重开天地。试问年来，民间安枕，伊谁之赐。有青天白日，和风甘雨，公如父、氏如子。今度虎牌重到，感皇恩、欢声千里。衮归未晚，纱笼人物，御屏名字。碧嶂长春，清江不尽，棠阴堪憩。愿年年把酒，庆公初度，祝公千岁。"},
    {"song2000_600", "永遇乐", "天接重云，月临残腊，时有幽意。化作瑶池，纷纷戏蝶，一色非人世。无情征雁，乘风南向，怅望有情难寄。暖惊梅，先传芳信，夜来万宝春至。中齐胜境，东藩和气，自有名园佳丽。一梦休嗟，三千好客，何处寻珠履。小堂人静，尊前清昼，好惜岁华如逝。管弦中，金杯更劝，朱颜皓齿。"},
    {"song15000_500", "摸鱼儿", "对楼头、欠招欢伯，和风吹老芳讯。凭阑面面蒲萄绿，依约碧岑才寸。无尽兴。纵燃竹烹泉，亦自清肠吻。凭谁与问。旧城郭何如，英雄安在，何说解孤愤。铜鞮路，极目长安甚近。当时宾主相信。翩翩公子登高赋，局面还思著紧。乘暇整。谩课柳评花，援镜搔蓬鬓。江平浪稳。怅我有兰舟，何人共楫，毋作孔明恨。"},
    {"song2000_560", "兰陵王", "晚烟直。池沼波痕皱碧。年芳为、花态柳情，采粉揉蓝酿春色。繁华记上国。曾识。倾城幼客。风流是、联句送钩，笺绿绡红递书尺。行云去无迹。念暖响歌台，香雾瑶席。当时谁信盟言食。知一岁离聚，几多间阻，人生如梦寄堠驿。况分散南北。悲恻。万愁积。奈鸾凤欢疏，鱼雁音寂。天涯何处相思极。但目断芳草，恨随塞笛。那堪庭院，更听得，夜雨滴。"},
};

enum class Writing {
    Lines,
    Prose,
    PausesSwapped,
    PausesUnwritten
};

QString Written(const QString& prose, Writing writing)
{
    switch (writing) {
    case Writing::Lines:
        return prose.split(QRegularExpression(u"[，。、？！；]"_s), Qt::SkipEmptyParts).join(u'\n');
    case Writing::Prose:
        return prose;
    case Writing::PausesSwapped: {
        QString swapped = prose;
        for (QChar& c : swapped)
            c = c == u'，' ? u'、' : c == u'、' ? u'，'
                                                : c;
        return swapped;
    }
    case Writing::PausesUnwritten:
        return QString(prose).remove(u'、');
    }
    return prose;
}

class Shipped {
public:
    static const Shipped& get()
    {
        static const std::unique_ptr<Shipped> shipped(new Shipped);
        return *shipped;
    }
    PatternLibrary library;
    ToneTable tones;
    TuneIndex tunes;
    std::unique_ptr<PatternRecogniser> recogniser;

private:
    Shipped()
    {
        EXPECT_TRUE(LoadPatternLibrary(library, kDataDir).ok());
        const Result<RhymeDictionary> load = LoadRhymeDictionary(RhymeSystem::Pingshui, kDataDir);
        EXPECT_TRUE(load.error().isEmpty()) << load.error().toStdString();
        tones = ToneTable::FromDictionary(*load);
        Result<TuneIndex> index = LoadTuneIndex(kDataDir);
        EXPECT_TRUE(index.ok());
        if (index)
            tunes = *index;
        recogniser = std::make_unique<PatternRecogniser>(library.patterns, tunes);
    }
};

class KnownPoemTest : public testing::TestWithParam<std::tuple<KnownPoem, Writing>> {};

TEST_P(KnownPoemTest, BestCandidateIsItsPattern)
{
    const auto& [poem, writing] = GetParam();
    const QString text = Written(QString::fromUtf8(poem.text), writing);
    const Recognition recognition = Shipped::get().recogniser->recognise(text, Shipped::get().tones);
    ASSERT_FALSE(recognition.candidates.isEmpty());
    // A tune's forms count as the tune.
    const TuneIndex& tunes = Shipped::get().tunes;
    const QString best = recognition.candidates.front().patternName;
    const QString tune = tunes.tuneOf(best);
    EXPECT_EQ((tune.isEmpty() ? best : tune).toStdString(), poem.pattern) << text.toStdString();
    EXPECT_FALSE(recognition.poor);
    // A regulated form wins over ci tunes cut in its very shape (怨回纥 is a
    // 五律); nothing ties.
    EXPECT_FALSE(recognition.tie);
}

std::string RowName(const testing::TestParamInfo<KnownPoemTest::ParamType>& info)
{
    static const char* const writings[] = {"lines", "prose", "pauses_swapped", "pauses_unwritten"};
    return std::string(std::get<0>(info.param).name) + "_" + writings[int(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(
    Recognition, KnownPoemTest,
    testing::Combine(testing::ValuesIn(kKnownPoems),
                     testing::Values(Writing::Lines, Writing::Prose, Writing::PausesSwapped, Writing::PausesUnwritten)),
    RowName);

TEST(Recognition, LongRegulatedPoemFillsRowsBeyondTheEighth)
{
    const QString text = QString::fromUtf8(kKnownPoems[16].text);
    const Recognition recognition = Shipped::get().recogniser->recognise(text, Shipped::get().tones);
    ASSERT_FALSE(recognition.candidates.isEmpty());
    const QStringList rows = CutRhythmTable(recognition.candidates.front().rhythmTable);
    ASSERT_EQ(rows.size(), 12);
    EXPECT_EQ(rows.at(8), rows.at(4));
    EXPECT_EQ(rows.at(11), rows.at(7));
    EXPECT_EQ(rows.at(4), u"⊙●○○●"_s);
}

TEST(Recognition, ProseFitsNothing)
{
    const QString prose = u"今天下午三点在图书馆二楼开会，请各位同学准时参加，带上笔记本和上周发的材料，"
                          u"讨论下学期的课程安排以及期末考试的具体时间，如有问题请提前联系老师。"_s;
    const Recognition recognition = Shipped::get().recogniser->recognise(prose, Shipped::get().tones);
    EXPECT_TRUE(recognition.poor);
    EXPECT_FALSE(recognition.found());
}

TEST(Recognition, EmptyTextFitsNothing)
{
    const Recognition recognition = Shipped::get().recogniser->recognise(u"，。\n"_s, Shipped::get().tones);
    EXPECT_TRUE(recognition.candidates.isEmpty());
    EXPECT_FALSE(recognition.found());
}

TEST(Recognition, TwoPatternsOfOneShapeTie)
{
    const PatternRecogniser recogniser({{u"甲"_s, u"○○●●△-⊙●●○△"_s, QString()},
                                        {u"乙"_s, u"○○●●△-⊙●●○△"_s, QString()},
                                        {u"丙"_s, u"●●○○▲-⊙○○●▲"_s, QString()}});
    const Recognition recognition = recogniser.recognise(u"春来花满城，\n处处是歌声。"_s, Shipped::get().tones);
    ASSERT_GE(recognition.candidates.size(), 2);
    EXPECT_TRUE(recognition.tie);
    EXPECT_FALSE(recognition.found());
    EXPECT_EQ(recognition.candidates.at(0).score, recognition.candidates.at(1).score);
}

// A 七绝 form and two ci tunes cut in its shape: 啰唝曲 fixes every free
// position of the form, 欸乃曲 also differs from it at three fixed ones
// (the fourth position of the first, third and fourth lines).
const std::vector<Pattern> kSevenCharacterQuatrainShapes = {
    {u"七绝·仄起首句入韵"_s, u"⊙●○○●●△-⊙○⊙●●○△-⊙○⊙●○○●-⊙●○○●●△"_s, QString()},
    {u"啰唝曲"_s, u"○●○○●●△-○○●●●○△-●○●●○○●-●●○○●●△"_s, QString()},
    {u"欸乃曲"_s, u"○●○●●●△-○○○●●○△-○○●○○○●-●●○●●●△"_s, QString()},
};

// A poem of characters read in one tone only, line by line as the tones go.
QString PoemOfTones(const QString& tones)
{
    const QString level = u"天山江春花云楼人"_s;
    const QString oblique = u"月水草树雪柳酒鸟"_s;
    QString poem;
    qsizetype k = 0;
    for (const QChar tone : tones) {
        if (tone == u'-') {
            poem += u'，';
            continue;
        }
        poem += (tone == u'○' ? level : oblique).at(k++ % level.size());
    }
    return poem + u'。';
}

struct ShapeSharedWithTunes {
    const char* name;
    const char* tones;  // the poem, one symbol a character
    const char* first;
    bool byRule;  // the quatrain first though a tune scores higher
};

class RegulatedShapeTest : public testing::TestWithParam<ShapeSharedWithTunes> {};

TEST_P(RegulatedShapeTest, RegulatedFormUnlessATuneFitsClearlyBetter)
{
    const ShapeSharedWithTunes& row = GetParam();
    const PatternRecogniser recogniser(kSevenCharacterQuatrainShapes);
    const Recognition recognition = recogniser.recognise(PoemOfTones(QString::fromUtf8(row.tones)), Shipped::get().tones);
    ASSERT_GE(recognition.candidates.size(), 2);
    EXPECT_EQ(recognition.candidates.front().patternName.toStdString(), row.first);
    EXPECT_FALSE(recognition.tie);
    EXPECT_EQ(recognition.chosenBy == RecognitionRule::RegulatedShape, row.byRule);
    if (row.byRule) {
        EXPECT_GT(recognition.candidates.at(1).score, recognition.candidates.at(0).score);
    }
    if (recognition.outweighedTune == u"欸乃曲"_s) {
        EXPECT_EQ(RecognitionReason(recognition), u"形同七绝，词调须多合三处方取词调（“欸乃曲”只多合 1 处，一三五不论）"_s);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Recognition, RegulatedShapeTest,
    testing::Values(
        // The tune's tones throughout but one, wrong for both: the tune judges
        // more positions, so its share of fitting ones is the higher.
        ShapeSharedWithTunes{"OneWrongToneIsStillTheQuatrain",
                             "○●○○●●○-○●●●●○○-●○●●○○●-●●○○●●○", "七绝·仄起首句入韵", true},
        ShapeSharedWithTunes{"TwoWrongTonesAreStillTheQuatrain",
                             "○●○○●●○-○●●●●○○-●○●●○○●-●○○○●●○", "七绝·仄起首句入韵", true},
        // 欸乃曲 but at one of the three places: off the 七绝 twice, off the tune once.
        ShapeSharedWithTunes{"TuneFittingSomewhatBetterIsTheQuatrainByRule",
                             "○●○●●●○-○○○●●○○-○○●○○○●-●●○○●●○", "七绝·仄起首句入韵", true},
        ShapeSharedWithTunes{"TuneFittingClearlyBetterIsTheTune",
                             "○●○●●●○-○○○●●○○-○○●○○○●-●●○●●●○", "欸乃曲", false}),
    [](const testing::TestParamInfo<ShapeSharedWithTunes>& info) { return std::string(info.param.name); });

// Famous regulated poems that the tunes cut in their shape used to take:
// 仄韵 绝句 (古绝), 律诗 with 失粘, 拗 lines; and tunes whose text keeps
// their tones where a regulated poem would not.
struct FormOrTune {
    const char* name;
    const char* text;
    const char* first;  // the pattern's form class or tune
    RecognitionRule rule;
    const char* runnerUp = nullptr;  // the tune named next, where it matters
};

class FormOrTuneTest : public testing::TestWithParam<FormOrTune> {};

TEST_P(FormOrTuneTest, RecognisedAsItIs)
{
    const FormOrTune& row = GetParam();
    const Recognition recognition = Shipped::get().recogniser->recognise(QString::fromUtf8(row.text), Shipped::get().tones);
    ASSERT_FALSE(recognition.candidates.isEmpty());
    const QString best = recognition.candidates.front().patternName;
    const QString form = RegulatedClass(best);
    const QString tune = Shipped::get().tunes.tuneOf(best);
    EXPECT_EQ((form.isEmpty() ? tune : form).toStdString(), row.first);
    EXPECT_TRUE(recognition.found());
    EXPECT_EQ(int(recognition.chosenBy), int(row.rule));
    if (row.runnerUp) {
        ASSERT_GE(recognition.candidates.size(), 2);
        EXPECT_EQ(Shipped::get().tunes.tuneOf(recognition.candidates.at(1).patternName).toStdString(), row.runnerUp);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Recognition, FormOrTuneTest,
    testing::Values(
        FormOrTune{"JiangXue", "千山鸟飞绝，万径人踪灭。孤舟蓑笠翁，独钓寒江雪。", "五绝", RecognitionRule::ObliqueQuatrain},
        FormOrTune{"ChunXiao", "春眠不觉晓，处处闻啼鸟。夜来风雨声，花落知多少。", "五绝", RecognitionRule::ObliqueQuatrain},
        FormOrTune{"LuZhai", "空山不见人，但闻人语响。返景入深林，复照青苔上。", "五绝", RecognitionRule::ObliqueQuatrain},
        FormOrTune{"JiYuWangChuanZhuang",
                   "积雨空林烟火迟，蒸藜炊黍饷东菑。漠漠水田飞白鹭，阴阴夏木啭黄鹂。"
                   "山中习静观朝槿，松下清斋折露葵。野老与人争席罢，海鸥何事更相疑。",
                   "七律", RecognitionRule::RegulatedShape},
        FormOrTune{"DengJinLingFengHuangTai",
                   "凤凰台上凤凰游，凤去台空江自流。吴宫花草埋幽径，晋代衣冠成古丘。"
                   "三山半落青天外，二水中分白鹭洲。总为浮云能蔽日，长安不见使人愁。",
                   "七律", RecognitionRule::RegulatedShape},
        FormOrTune{"SongRenDongYou",
                   "荒戍落黄叶，浩然离故关。高风汉阳渡，初日郢门山。江上几人在，天涯孤棹还。何当重相见，樽酒慰离颜。",
                   "五律", RecognitionRule::RegulatedShape},
        FormOrTune{"ChuZhouXiJian", "独怜幽草涧边生，上有黄鹂深树鸣。春潮带雨晚来急，野渡无人舟自横。", "七绝",
                   RecognitionRule::RegulatedShape},
        // 苏轼's 阳关曲 keeps 渭城曲's tones, which a 七绝 with 失粘 reads
        // with two tones off at the fifth place: not clearly the tune, but
        // named next to the form.
        FormOrTune{"SuShiYangGuanQu", "暮云收尽溢清寒，银汉无声转玉盘。此生此夜不长好，明月明年何处看。", "七绝",
                   RecognitionRule::RegulatedShape, "阳关曲"},
        // The shipped 杨柳枝 is a 七绝 position for position (温庭筠's, its
        // model text): no text can fit it better, so it is the runner-up.
        FormOrTune{"WenTingYunYangLiuZhi", "金缕毵毵碧瓦沟，六宫眉黛惹香愁。晚来更带龙池雨，半拂栏干半入楼。", "七绝",
                   RecognitionRule::BestScore, "杨柳枝"},
        // The Song 瑞鹧鸪 of 56 characters is a 七律 in all but name: 辛弃疾's
        // keeps every rule of one. 李清照's departs the most of those in the
        // Song ci (it changes rhyme), yet by one place only as the 七律's
        // reader counts: the form still, the tune next.
        FormOrTune{"XinQiJiRuiZheGu",
                   "期思溪上日千回。樟木桥边酒数杯。人影不随流水去，醉颜重带少年来。"
                   "疏蝉响涩林逾静，冷蝶飞轻菊半开。不是长卿终慢世，只缘多病又非才。",
                   "七律", RecognitionRule::BestScore, "瑞鹧鸪"},
        FormOrTune{"LiQingZhaoRuiZheGu",
                   "风韵雍容未甚都。尊前甘橘可为奴。谁怜流落江湖上，玉骨冰肌未肯枯。"
                   "谁教并蒂连枝摘，醉后明皇倚太真。居士擘开真有意，要吟风味两家新。",
                   "七律", RecognitionRule::RegulatedShape, "瑞鹧鸪"},
        // 瑞鹧鸪 where its text is clearly the tune: 晏殊's in the 64-character
        // form, with the short lines no 律诗 has.
        FormOrTune{"YanShuRuiZheGu",
                   "越娥红泪泣朝云。越梅从此学妖嚬。腊月初头、庾岭繁开后，特染妍华赠世人。"
                   "前溪昨夜深深雪，朱颜不掩天真。何时驿使西归，寄与相思客，一枝新。报道江南别样春。",
                   "瑞鹧鸪", RecognitionRule::BestScore},
        // 顾夐's 杨柳枝 with its added short lines, as 花间集 has it.
        FormOrTune{"GuXiongYangLiuZhi",
                   "秋夜香闺思寂寥，漏迢迢。鸳帷罗幌麝烟销，烛光摇。正忆玉郎游荡去，无寻处。更闻帘外雨潇潇，滴芭蕉。",
                   "添声杨柳枝", RecognitionRule::BestScore}),
    [](const testing::TestParamInfo<FormOrTune>& info) { return std::string(info.param.name); });

TEST(Recognition, TextWithoutChineseIsNotRecognised)
{
    for (const QString& text : {u"hello world"_s, u"Hello, world.\nGood night, moon."_s, u"１２３４５，６７８９０。"_s}) {
        const Recognition recognition = Shipped::get().recogniser->recognise(text, Shipped::get().tones);
        EXPECT_TRUE(recognition.noChineseText) << text.toStdString();
        EXPECT_TRUE(recognition.candidates.isEmpty());
        EXPECT_FALSE(recognition.found());
    }
}

}  // namespace
