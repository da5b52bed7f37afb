"""The guided tutorial's steps (Config_Dialogue).

Step kinds (CameraPos): 0 dialogue, 1 tap catcher that selects `part`, 2 tap on the UI object at
`path`, 3 camera flight to `light` (steps 9, 17, 26, 34 and 56 move on by themselves when it ends; at 9
the tutorial bus is called), 4 wait for the game to report, 6 a line with the drag hint over the
UI object at `path`, -1 end of a sequence. Steps 35, 41, 42 and 51 of kind 2 dim the screen around
their object.
Steps 9 to 16 follow the first bus: the game reports the bus (9, 10), a passenger at the ticket hall
(11), the ticket service starting and ending (12, 14) and the check service (15, 16).
The first plane comes from the shop's free chest (35-39: the shop, the chest, a line over its
reveal, the reveal's OK, the close); the timetable (41-45) then gives it the first hour, and the
tasks (51-53) are opened, shown and closed again. Step 47 (kind 6) shows the drag hint with a line.
Steps 56 and 61 start the two hints offered later: raise the airport (56-60, running on into the
route hint) and open route 2 (61-65).

World points are those of the airport's plan (tools/scene/layout.py and spots.py): the bus stop on
the curb at (-35, 0, 31), the waiting hall's front with the ticket desks below it on screen at
(0, 0, 85), the power yard at (46, 0, 62), route 1's gate stand at
(-45, 0, 151) and the control tower at (-72, 0, 140). Kind 1 places its catcher at a panel position
(UI units from the screen's centre) where the facility stands on screen at that moment.
"""

UPGRADE_BUTTON = "Canvas/DialogLayer/UIUpgradePanel/Parent/UIUpgradePage/Upgrade/UpgradeBtn"
UPGRADE_CLOSE = "Canvas/DialogLayer/UIUpgradePanel/Parent/Header/CloseBtn"
HUD_PANEL = "Canvas/NormalLayer/UIGamePanel"
HUD = HUD_PANEL + "/"
SHOP = "Canvas/DialogLayer/UIShopPanel/Parent/"
SHOP_FREE_CHEST = SHOP + "Scroll/Viewport/Content/Chests/FreeChest/BuyBtn"
SHOP_CLOSE = SHOP + "UpBar/UpBarRight/CloseBtn"
REVEAL_OK = "Canvas/DialogLayer/UIShopShowPlanePanel/Parent/OkBtn"
TIMETABLE = "Canvas/DialogLayer/UIPlaneTimeTablePanel/Parent/"
# The timetable opens on the hour before the airport's; the tutorial's clock stands at 00:00.
FIRST_SLOT = TIMETABLE + "TimeTableList/Viewport/Content/Hour1/Line1/Bar"
# The first plane without a slot: the one the free chest gave.
FIRST_UNASSIGNED = TIMETABLE + "NotPlane/NotPlaneList/Viewport/Content/UINotPlaneItem0"
TIMETABLE_CLOSE = TIMETABLE + "Header/CloseBtn"
TASKS_CLOSE = "Canvas/DialogLayer/UITaskPanel/Parent/Header/CloseBtn"
ROUTES = "Canvas/DialogLayer/UIPlaneLinesPanel/Parent/"
ROUTE_2_UNLOCK = ROUTES + "LinesList/Viewport/Content/item2/Lock/LockBtn"
ROUTES_CLOSE = ROUTES + "Header/CloseBtn"

BUS_ROAD, WAITING_HALL, POWER_YARD, APRON, TOWER = (-35, 0, 31), (0, 0, 85), (46, 0, 62), (-45, 0, 151), (-72, 0, 140)

# Lines of dialogue; columns as in texts_game.py.
LINES = {
    "welcome": ("Welcome, Director! This little airport is all yours.", "欢迎你，机场主管！这座小机场从此归你管理。", "歡迎你，機場主管！這座小機場從此歸你管理。", "Bienvenue, directeur ! Ce petit aéroport est à vous.", "Willkommen, Chefin oder Chef! Dieser kleine Flughafen gehört dir.", "Benvenuto, direttore! Questo piccolo aeroporto è tuo.", "Bem-vindo, diretor! Este pequeno aeroporto é todo seu.", "¡Bienvenido, director! Este pequeño aeropuerto es tuyo.", "ようこそ、空港長！この小さな空港はあなたのものです。", "Добро пожаловать, директор! Этот аэропорт теперь ваш.", "Selamat datang, Pengarah! Lapangan terbang kecil ini milik anda.", "Selamat datang, Direktur! Bandara kecil ini milikmu."),
    "journey": ("Travellers buy a ticket, pass security, wait in the hall and fly away.", "旅客买票、安检、候机，然后飞向远方。", "旅客買票、安檢、候機，然後飛向遠方。", "Les voyageurs achètent un billet, passent le contrôle, attendent et s'envolent.", "Reisende kaufen ein Ticket, passieren die Kontrolle, warten und fliegen los.", "I viaggiatori comprano il biglietto, passano i controlli, aspettano e partono.", "Os viajantes compram o bilhete, passam pela segurança, esperam e voam.", "Los viajeros compran billete, pasan el control, esperan y despegan.", "旅客は航空券を買い、検査を受け、待合で待って旅立ちます。", "Пассажиры покупают билет, проходят досмотр, ждут и улетают.", "Pengembara membeli tiket, melalui pemeriksaan, menunggu dan terbang.", "Pelancong membeli tiket, melewati pemeriksaan, menunggu, lalu terbang."),
    "bus_stop": ("First, let's build a bus stop so travellers can reach us.", "首先，建一个巴士站，让旅客能来到这里。", "首先，建一個巴士站，讓旅客能來到這裡。", "D'abord, construisons un arrêt de bus pour les voyageurs.", "Bauen wir zuerst eine Bushaltestelle für die Reisenden.", "Per prima cosa, costruiamo una fermata del bus.", "Primeiro, vamos construir um ponto de ônibus.", "Primero, construyamos una parada de autobús.", "まずはバス停を建てて、旅客が来られるようにしましょう。", "Сначала построим автобусную остановку.", "Mula-mula, mari bina hentian bas supaya pengembara boleh datang.", "Pertama, ayo bangun halte bus agar pelancong bisa datang."),
    "bus_built": ("Great! Buses can stop here now.", "太好了！巴士现在可以停靠了。", "太好了！巴士現在可以停靠了。", "Parfait ! Les bus peuvent s'arrêter ici.", "Super! Jetzt können hier Busse halten.", "Ottimo! Ora i bus possono fermarsi qui.", "Ótimo! Agora os ônibus podem parar aqui.", "¡Genial! Ya pueden parar autobuses aquí.", "やった！バスが停まれるようになりました。", "Отлично! Теперь здесь останавливаются автобусы.", "Bagus! Bas kini boleh berhenti di sini.", "Hebat! Bus sekarang bisa berhenti di sini."),
    "first_bus": ("Here comes our very first bus!", "我们的第一辆巴士来了！", "我們的第一輛巴士來了！", "Voici notre tout premier bus !", "Da kommt unser allererster Bus!", "Ecco il nostro primo bus!", "Lá vem o nosso primeiro ônibus!", "¡Aquí llega nuestro primer autobús!", "最初のバスがやって来ました！", "А вот и наш первый автобус!", "Inilah bas pertama kita!", "Itu dia bus pertama kita!"),
    "follow": ("Let's follow its passengers.", "一起跟着旅客看看吧。", "一起跟著旅客看看吧。", "Suivons ses passagers.", "Folgen wir den Passagieren.", "Seguiamo i suoi passeggeri.", "Vamos seguir os passageiros.", "Sigamos a sus pasajeros.", "旅客について行ってみましょう。", "Проследим за пассажирами.", "Mari ikut penumpangnya.", "Ayo ikuti penumpangnya."),
    "tap_bar": ("The ticket desk is serving. Tap the progress bar to hurry it along!", "售票台正在服务。点击进度条可以加快速度！", "售票台正在服務。點擊進度條可以加快速度！", "Le guichet sert un client. Touchez la barre pour accélérer !", "Der Schalter bedient. Tippe auf den Balken, um es zu beschleunigen!", "Lo sportello sta servendo. Tocca la barra per accelerare!", "O guichê está atendendo. Toque na barra para acelerar!", "La taquilla está atendiendo. ¡Toca la barra para acelerar!", "発券中です。バーをタップすると早くなります！", "Касса обслуживает. Нажмите на полоску, чтобы ускорить!", "Kaunter sedang melayan. Ketik bar untuk mempercepat!", "Loket sedang melayani. Ketuk bilah untuk mempercepat!"),
    "no_seats": ("After security, passengers wait here. But there are no seats yet!", "安检后旅客在这里候机，可是还没有座椅！", "安檢後旅客在這裡候機，可是還沒有座椅！", "Après le contrôle, on attend ici. Mais il n'y a pas encore de sièges !", "Nach der Kontrolle wartet man hier. Aber es gibt noch keine Sitze!", "Dopo i controlli si aspetta qui. Ma non ci sono ancora sedili!", "Depois da segurança, espera-se aqui. Mas ainda não há assentos!", "Tras el control se espera aquí. ¡Pero aún no hay asientos!", "検査のあとはここで待ちます。でもまだ座席がありません！", "После досмотра здесь ждут. Но кресел пока нет!", "Selepas pemeriksaan, penumpang menunggu di sini. Tapi belum ada kerusi!", "Setelah pemeriksaan, penumpang menunggu di sini. Tapi belum ada kursi!"),
    "counter": ("A better ticket counter serves travellers faster. Let's upgrade it.", "升级售票柜台，服务更快。来升级吧！", "升級售票櫃台，服務更快。來升級吧！", "Un meilleur guichet sert plus vite. Améliorons-le.", "Ein besserer Schalter arbeitet schneller. Bauen wir ihn aus.", "Uno sportello migliore serve più in fretta. Miglioriamolo.", "Um guichê melhor atende mais rápido. Vamos melhorá-lo.", "Una taquilla mejor atiende más rápido. Mejorémosla.", "カウンターを強化すると早く対応できます。強化しましょう。", "Лучшая касса работает быстрее. Улучшим её.", "Kaunter yang lebih baik melayan lebih pantas. Mari naik taraf.", "Loket yang lebih baik melayani lebih cepat. Ayo tingkatkan."),
    "power": ("Every facility draws power. Let's add a generator to the power plant.", "所有设施都要用电。给发电厂加一台发电机吧。", "所有設施都要用電。給發電廠加一台發電機吧。", "Chaque bâtiment consomme de l'électricité. Ajoutons un générateur.", "Jede Anlage braucht Strom. Bauen wir einen Generator.", "Ogni struttura usa energia. Aggiungiamo un generatore.", "Toda instalação usa energia. Vamos adicionar um gerador.", "Todo consume energía. Añadamos un generador.", "施設は電力を使います。発電機を増やしましょう。", "Всем объектам нужна энергия. Добавим генератор.", "Setiap kemudahan guna elektrik. Mari tambah penjana.", "Setiap fasilitas butuh listrik. Ayo tambah generator."),
    "hourly": ("Every game hour the airport pays you its hourly income.", "每个游戏小时，机场都会支付每小时收入。", "每個遊戲小時，機場都會支付每小時收入。", "Chaque heure de jeu, l'aéroport vous verse son revenu horaire.", "Jede Spielstunde zahlt dir der Flughafen seine Stundeneinnahmen.", "Ogni ora di gioco l'aeroporto ti paga le entrate orarie.", "A cada hora de jogo, o aeroporto paga sua renda por hora.", "Cada hora de juego el aeropuerto te paga sus ingresos.", "ゲーム内の1時間ごとに毎時収入が入ります。", "Каждый игровой час аэропорт платит вам доход.", "Setiap jam permainan, lapangan terbang membayar pendapatan sejam.", "Setiap jam permainan, bandara membayar pendapatan per jam."),
    "planes": ("But planes bring the big money. Your first one waits in the shop!", "不过大钱还得靠飞机。你的第一架飞机就在商店里！", "不過大錢還得靠飛機。你的第一架飛機就在商店裡！", "Mais ce sont les avions qui rapportent gros. Le premier vous attend à la boutique !", "Das große Geld bringen aber Flugzeuge. Dein erstes wartet im Shop!", "Ma i soldi veri arrivano dagli aerei. Il primo ti aspetta nel negozio!", "Mas o dinheiro grande vem dos aviões. O primeiro espera por você na loja!", "Pero el dinero de verdad llega con los aviones. ¡El primero te espera en la tienda!", "でも大きく稼ぐのは飛行機。最初の1機がショップで待っています！", "Но главные деньги приносят самолёты. Первый ждёт вас в магазине!", "Tetapi wang besar datang daripada pesawat. Yang pertama menanti di kedai!", "Tapi uang besar datang dari pesawat. Yang pertama menunggumu di toko!"),
    "first_plane": ("Your first plane! The shop's chest is free five times a day.", "你的第一架飞机！商店的宝箱每天可免费开启五次。", "你的第一架飛機！商店的寶箱每天可免費開啟五次。", "Votre premier avion ! Le coffre de la boutique est gratuit cinq fois par jour.", "Dein erstes Flugzeug! Die Truhe im Shop ist fünfmal am Tag gratis.", "Il tuo primo aereo! La cassa del negozio è gratis cinque volte al giorno.", "Seu primeiro avião! O baú da loja é grátis cinco vezes por dia.", "¡Tu primer avión! El cofre de la tienda es gratis cinco veces al día.", "初めての飛行機！ショップの宝箱は1日5回無料です。", "Ваш первый самолёт! Сундук в магазине бесплатен пять раз в день.", "Pesawat pertama anda! Peti di kedai percuma lima kali sehari.", "Pesawat pertamamu! Peti di toko gratis lima kali sehari."),
    "drag": ("Drag to look around your airport, and tap a building to improve it.", "拖动屏幕查看机场，点击建筑即可升级。", "拖動螢幕查看機場，點擊建築即可升級。", "Faites glisser pour explorer l'aéroport et touchez un bâtiment pour l'améliorer.", "Ziehe, um dich umzusehen, und tippe ein Gebäude an, um es auszubauen.", "Trascina per guardarti intorno e tocca un edificio per migliorarlo.", "Arraste para explorar o aeroporto e toque num prédio para melhorá-lo.", "Arrastra para recorrer el aeropuerto y toca un edificio para mejorarlo.", "ドラッグで空港を見渡し、建物をタップして強化しましょう。", "Проведите пальцем, чтобы осмотреться, и нажмите на здание, чтобы улучшить его.", "Seret untuk meninjau lapangan terbang, dan ketik bangunan untuk menaik tarafnya.", "Geser untuk melihat bandara, lalu ketuk bangunan untuk meningkatkannya."),
    "mastery": ("A plane whose specialty matches its route earns double!", "飞机专长与航线匹配时，收益翻倍！", "飛機專長與航線匹配時，收益翻倍！", "Un avion dont la spécialité correspond à sa route gagne double !", "Passt die Spezialität zur Route, verdient das Flugzeug doppelt!", "Se la specialità coincide con la rotta, l'aereo guadagna il doppio!", "Se a especialidade combina com a rota, o avião ganha o dobro!", "¡Si la especialidad coincide con la ruta, gana el doble!", "特性が路線と合う飛行機は2倍稼ぎます！", "Самолёт с подходящей специализацией зарабатывает вдвое!", "Pesawat yang kepakarannya sepadan dengan laluan meraih dua kali ganda!", "Pesawat yang keahliannya cocok dengan rute meraih dua kali lipat!"),
    "timetable": ("The timetable sets which plane lands on each route every hour. Let's look.", "航班表安排每条航线每小时由哪架飞机降落。来看看吧。", "航班表安排每條航線每小時由哪架飛機降落。來看看吧。", "Les horaires fixent l'avion qui atterrit sur chaque route à chaque heure. Voyons.", "Der Flugplan legt fest, welches Flugzeug stündlich auf jeder Route landet.", "L'orario decide quale aereo atterra su ogni rotta ogni ora. Vediamo.", "O quadro de horários define que avião pousa em cada rota a cada hora. Vamos ver.", "El horario fija qué avión aterriza en cada ruta cada hora. Veamos.", "時刻表で、各路線に毎時どの飛行機が着くかを決めます。見てみましょう。", "Расписание задаёт, какой самолёт садится на каждом маршруте каждый час.", "Jadual menetapkan pesawat yang mendarat di setiap laluan setiap jam. Mari lihat.", "Jadwal menentukan pesawat yang mendarat di tiap rute setiap jam. Ayo lihat."),
    "unassigned": ("Planes without a slot wait down here. Tap one to give it this hour.", "没有航班的飞机在下面等候。点一架就能排进这个时段。", "沒有航班的飛機在下面等候。點一架就能排進這個時段。", "Les avions sans créneau attendent ici. Touchez-en un pour lui donner cette heure.", "Flugzeuge ohne Platz warten hier unten. Tippe eins an für diese Stunde.", "Gli aerei senza orario aspettano qui sotto. Toccane uno per dargli quest'ora.", "Aviões sem horário esperam aqui embaixo. Toque em um para dar esta hora a ele.", "Los aviones sin horario esperan aquí abajo. Toca uno para darle esta hora.", "枠のない飛行機はここで待っています。タップするとこの時間に入ります。", "Самолёты без рейса ждут здесь. Нажмите на самолёт, чтобы дать ему этот час.", "Pesawat tanpa slot menunggu di bawah. Ketik satu untuk memberinya jam ini.", "Pesawat tanpa slot menunggu di bawah. Ketuk satu untuk memberinya jam ini."),
    "tasks": ("Tasks reward you with gems, keys and gold.", "完成任务可以获得宝石、钥匙和金币。", "完成任務可以獲得寶石、鑰匙和金幣。", "Les missions rapportent gemmes, clés et or.", "Aufgaben belohnen dich mit Edelsteinen, Schlüsseln und Gold.", "Le missioni danno gemme, chiavi e oro.", "Missões dão gemas, chaves e ouro.", "Las misiones dan gemas, llaves y oro.", "タスクでジェム・鍵・ゴールドがもらえます。", "Задания приносят самоцветы, ключи и золото.", "Tugasan memberi permata, kunci dan emas.", "Tugas memberi permata, kunci, dan emas."),
    "keys": ("Keys open plane chests in the shop.", "钥匙可以在商店里打开飞机宝箱。", "鑰匙可以在商店裡打開飛機寶箱。", "Les clés ouvrent les coffres d'avions de la boutique.", "Schlüssel öffnen Flugzeugtruhen im Shop.", "Le chiavi aprono le casse aerei nel negozio.", "Chaves abrem baús de aviões na loja.", "Las llaves abren cofres de aviones en la tienda.", "鍵でショップの飛行機ボックスを開けられます。", "Ключи открывают сундуки с самолётами.", "Kunci membuka peti pesawat di kedai.", "Kunci membuka peti pesawat di toko."),
    "look": ("Let's take a look at your tasks.", "来看看你的任务吧。", "來看看你的任務吧。", "Jetons un œil à vos missions.", "Sehen wir uns deine Aufgaben an.", "Diamo un'occhiata alle missioni.", "Vamos ver suas missões.", "Echemos un vistazo a tus misiones.", "タスクを見てみましょう。", "Посмотрим на задания.", "Mari lihat tugasan anda.", "Ayo lihat tugasmu."),
    "claim": ("Finished tasks can be claimed here.", "完成的任务在这里领取奖励。", "完成的任務在這裡領取獎勵。", "Les missions terminées se récupèrent ici.", "Erledigte Aufgaben holst du hier ab.", "Le missioni completate si riscuotono qui.", "Missões concluídas são resgatadas aqui.", "Las misiones completadas se reclaman aquí.", "達成したタスクはここで受け取れます。", "Награды за задания забирайте здесь.", "Tugasan yang siap boleh dituntut di sini.", "Tugas yang selesai bisa diklaim di sini."),
    "goodbye": ("That's it, Director! Build, fly and grow your airport!", "就是这样，主管！建设、飞行，让机场不断壮大吧！", "就是這樣，主管！建設、飛行，讓機場不斷壯大吧！", "C'est parti, directeur ! Construisez, volez, grandissez !", "Das war's! Baue, fliege und lass deinen Flughafen wachsen!", "Ecco fatto, direttore! Costruisci, vola e cresci!", "É isso, diretor! Construa, voe e faça o aeroporto crescer!", "¡Eso es todo, director! ¡Construye, vuela y crece!", "以上です、空港長！建てて、飛ばして、空港を育てましょう！", "Вот и всё, директор! Стройте, летайте, растите!", "Itu sahaja, Pengarah! Bina, terbang dan kembangkan lapangan terbang!", "Sudah, Direktur! Bangun, terbangkan, dan kembangkan bandaramu!"),
    "tower": ("Your airport is ready to grow! Raise the control tower to open a new gate stand.", "机场可以扩建了！升级塔台，开放新的停机位。", "機場可以擴建了！升級塔台，開放新的停機位。", "L'aéroport peut grandir ! Montez la tour pour ouvrir un poste.", "Dein Flughafen kann wachsen! Baue den Tower aus für eine neue Position.", "L'aeroporto può crescere! Migliora la torre per una nuova piazzola.", "O aeroporto pode crescer! Melhore a torre para abrir uma posição.", "¡El aeropuerto puede crecer! Mejora la torre para abrir un puesto.", "空港を広げる時です！管制塔を強化してスポットを増やしましょう。", "Аэропорт готов расти! Улучшите вышку — откроется стоянка.", "Lapangan terbang sedia berkembang! Naik taraf menara untuk petak baharu.", "Bandara siap berkembang! Tingkatkan menara untuk membuka tempat parkir baru."),
    "new_route": ("A new route can open now! Let's unlock it.", "可以开通新航线了！来解锁吧。", "可以開通新航線了！來解鎖吧。", "Une nouvelle route peut ouvrir ! Débloquons-la.", "Eine neue Route ist bereit! Schalten wir sie frei.", "Si può aprire una nuova rotta! Sblocchiamola.", "Uma nova rota pode abrir! Vamos desbloqueá-la.", "¡Ya puede abrirse una ruta nueva! Desbloqueémosla.", "新しい路線を開けます！解放しましょう。", "Можно открыть новый маршрут! Откроем его.", "Laluan baharu boleh dibuka! Mari buka kuncinya.", "Rute baru bisa dibuka! Ayo buka."),
    "route_open": ("Route open! Put planes on it in the timetable.", "航线已开通！去航班表给它安排飞机吧。", "航線已開通！去航班表給它安排飛機吧。", "Route ouverte ! Placez-y des avions dans les horaires.", "Route offen! Setze im Flugplan Flugzeuge darauf.", "Rotta aperta! Assegnale degli aerei nell'orario.", "Rota aberta! Coloque aviões nela nos horários.", "¡Ruta abierta! Ponle aviones en el horario.", "路線が開きました！時刻表で飛行機を配置しましょう。", "Маршрут открыт! Поставьте на него самолёты.", "Laluan dibuka! Letakkan pesawat dalam jadual.", "Rute terbuka! Tempatkan pesawat di jadwal."),
}


def step(kind, line=None, part=(-1, 0, 0), light=(0, 0, 0), path="", delay=0.3):
    """`light` is a panel position (UI units from the screen's centre) for kind 1, a world point for 3."""
    return {"kind": kind, "line": line, "part": part, "light": light, "path": path, "delay": delay}


STEPS = {
    0: step(0, "welcome", delay=0.5),
    1: step(0, "journey"),
    2: step(0, "bus_stop"),
    3: step(1, part=(7, 1, 0), light=(-96, -600, 0)),            # opens the square on the bus stop
    4: step(2, path=UPGRADE_BUTTON, delay=0.8),
    5: step(0, "bus_built"),
    6: step(2, path=UPGRADE_CLOSE),
    7: step(0, "first_bus", delay=0.8),
    8: step(0, "follow"),
    9: step(3, light=BUS_ROAD),                         # calls the tutorial bus
    10: step(4),                                        # the bus stops
    11: step(4),                                        # a passenger reaches the ticket hall
    12: step(4),                                        # its ticket service starts
    13: step(0, "tap_bar", delay=0.2),
    14: step(4),                                        # the ticket service ends
    15: step(4),                                        # the check service starts
    16: step(4),                                        # the check service ends
    17: step(3, light=WAITING_HALL),
    18: step(0, "no_seats"),
    19: step(1, part=(8, 1, 0), light=(-383, 350, 0)),            # opens the hall on a seat row
    20: step(2, path=UPGRADE_BUTTON, delay=0.8),
    21: step(2, path=UPGRADE_CLOSE),
    22: step(0, "counter", delay=0.6),
    23: step(1, part=(6, 1, 2), light=(0, -524, 0)),      # opens the ticket hall on its counter
    24: step(2, path=UPGRADE_BUTTON, delay=0.8),
    25: step(2, path=UPGRADE_CLOSE),
    26: step(3, light=POWER_YARD),
    27: step(0, "power"),
    28: step(1, part=(0, 1, 0), light=(-168, -184, 0)),      # opens the power plant on a generator
    29: step(2, path=UPGRADE_BUTTON, delay=0.8),
    30: step(2, path=UPGRADE_CLOSE),
    31: step(0, "hourly", delay=0.6),
    32: step(2, path=HUD + "UpBar/HourlyCount"),
    33: step(0, "planes"),
    34: step(3, light=APRON),
    35: step(2, path=HUD + "MenuRightUp/ShopBtn"),      # (dark with a hole) opens the shop
    36: step(2, path=SHOP_FREE_CHEST, delay=1.2),       # the free chest, revealed at once
    37: step(0, "first_plane", delay=1.5),
    38: step(2, path=REVEAL_OK),
    39: step(2, path=SHOP_CLOSE, delay=0.5),
    40: step(0, "timetable", delay=1.0),
    41: step(2, path=HUD + "DownBar/Buttons/PlaneBtn"),  # (dark with a hole) opens the timetable
    42: step(2, path=FIRST_SLOT, delay=1.0),             # (dark with a hole) shows the planes without a slot
    43: step(0, "unassigned", delay=0.8),
    44: step(2, path=FIRST_UNASSIGNED),                  # the first plane takes the hour
    45: step(2, path=TIMETABLE_CLOSE, delay=0.5),
    46: step(0, "mastery", delay=0.6),
    47: step(6, "drag", path=HUD_PANEL),
    48: step(0, "tasks"),
    49: step(0, "keys"),
    50: step(0, "look"),
    51: step(2, path=HUD + "MenuRightUp/TaskBtn"),       # (dark with a hole) opens the tasks
    52: step(0, "claim", delay=1.0),
    53: step(2, path=TASKS_CLOSE),
    54: step(0, "goodbye", delay=0.6),
    55: step(-1),                                       # end of the first tutorial
    56: step(3, light=TOWER),                           # hint: raise the airport
    57: step(0, "tower"),
    58: step(1, part=(10, 0, 0), light=(0, 0, 0)),
    59: step(2, path=UPGRADE_BUTTON, delay=0.8),
    60: step(2, path=UPGRADE_CLOSE),                    # ... and on into the route hint
    61: step(0, "new_route", delay=0.6),                # hint: open route 2
    62: step(2, path=HUD + "DownBar/Buttons/PlaneLinesBtn"),
    63: step(2, path=ROUTE_2_UNLOCK, delay=1.0),
    64: step(0, "route_open", delay=0.6),
    65: step(2, path=ROUTES_CLOSE),
    66: step(-1),                                       # end of the hints
}
