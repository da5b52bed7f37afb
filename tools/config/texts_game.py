"""Texts the game's code looks up by fixed keys or key prefixes.

Every entry holds the twelve language columns in the table's order:
English, Chinese, TraditionalChinese, French, German, Italian, Portuguese, Spanish, Japanese,
Russian, Malaysian, Indonesian. Keep them short: most land on phone buttons and banners.
"""

# Names of the props and attributes (GameProp ids), used for the attribute rows of the upgrade
# panel ("UpgradePartAttr_" + id) and for task texts ("Task_" + id, inside a sentence).
PROP_NAMES = {
    10000: ("Gold", "金币", "金幣", "Or", "Gold", "Oro", "Ouro", "Oro", "ゴールド", "Золото", "Emas", "Emas"),
    10001: ("Gems", "宝石", "寶石", "Gemmes", "Edelsteine", "Gemme", "Gemas", "Gemas", "ジェム", "Самоцветы", "Permata", "Permata"),
    10002: ("Hourly income", "每小时收入", "每小時收入", "Revenu horaire", "Stundeneinnahmen", "Entrate orarie", "Renda por hora", "Ingresos por hora", "毎時収入", "Доход в час", "Pendapatan sejam", "Pendapatan per jam"),
    10003: ("Income per customer", "每位顾客收入", "每位顧客收入", "Gain par client", "Umsatz pro Kunde", "Incasso per cliente", "Renda por cliente", "Ingreso por cliente", "客単価", "Доход с клиента", "Pendapatan setiap pelanggan", "Pendapatan per pelanggan"),
    10004: ("Service time (s)", "服务时间(秒)", "服務時間(秒)", "Temps de service (s)", "Servicezeit (s)", "Tempo di servizio (s)", "Tempo de atendimento (s)", "Tiempo de servicio (s)", "対応時間(秒)", "Время обслуживания (с)", "Masa layanan (s)", "Waktu layanan (d)"),
    10005: ("Visitors per hour", "每小时客流", "每小時客流", "Visiteurs par heure", "Besucher pro Stunde", "Visitatori all'ora", "Visitantes por hora", "Visitantes por hora", "毎時来客数", "Посетителей в час", "Pelawat sejam", "Pengunjung per jam"),
    10006: ("Passengers per hour", "每小时旅客", "每小時旅客", "Passagers par heure", "Passagiere pro Stunde", "Passeggeri all'ora", "Passageiros por hora", "Pasajeros por hora", "毎時旅客数", "Пассажиров в час", "Penumpang sejam", "Penumpang per jam"),
    10007: ("Power supply", "电力供应", "電力供應", "Électricité fournie", "Stromversorgung", "Energia fornita", "Energia fornecida", "Energía suministrada", "電力供給", "Выработка энергии", "Bekalan elektrik", "Pasokan listrik"),
    10008: ("Power used", "电力消耗", "電力消耗", "Électricité utilisée", "Stromverbrauch", "Energia usata", "Energia usada", "Energía usada", "電力消費", "Расход энергии", "Elektrik digunakan", "Listrik terpakai"),
    10009: ("Ad tickets", "广告券", "廣告券", "Tickets pub", "Werbetickets", "Biglietti pubblicità", "Tíquetes de anúncio", "Boletos de anuncio", "広告チケット", "Рекламные билеты", "Tiket iklan", "Tiket iklan"),
    10010: ("Offline hours", "离线时长", "離線時長", "Heures hors ligne", "Offline-Stunden", "Ore offline", "Horas offline", "Horas sin conexión", "オフライン時間", "Часы офлайн", "Jam luar talian", "Jam offline"),
    10011: ("Income bonus (%)", "收益加成(%)", "收益加成(%)", "Bonus de revenu (%)", "Einnahmebonus (%)", "Bonus entrate (%)", "Bônus de renda (%)", "Bono de ingresos (%)", "収益ボーナス(%)", "Бонус дохода (%)", "Bonus pendapatan (%)", "Bonus pendapatan (%)"),
    10012: ("Passengers flown", "运送旅客", "運送旅客", "Passagers transportés", "Beförderte Passagiere", "Passeggeri trasportati", "Passageiros transportados", "Pasajeros transportados", "輸送旅客数", "Перевезено пассажиров", "Penumpang diterbangkan", "Penumpang diterbangkan"),
    10013: ("Airport grade", "机场等级", "機場等級", "Niveau de l'aéroport", "Flughafenstufe", "Grado aeroporto", "Nível do aeroporto", "Nivel del aeropuerto", "空港ランク", "Ранг аэропорта", "Gred lapangan terbang", "Tingkat bandara"),
    10014: ("White keys", "白钥匙", "白鑰匙", "Clés blanches", "Weiße Schlüssel", "Chiavi bianche", "Chaves brancas", "Llaves blancas", "白の鍵", "Белые ключи", "Kunci putih", "Kunci putih"),
    10015: ("Purple keys", "紫钥匙", "紫鑰匙", "Clés violettes", "Lila Schlüssel", "Chiavi viola", "Chaves roxas", "Llaves moradas", "紫の鍵", "Фиолетовые ключи", "Kunci ungu", "Kunci ungu"),
    10016: ("Gold keys", "金钥匙", "金鑰匙", "Clés dorées", "Goldene Schlüssel", "Chiavi d'oro", "Chaves douradas", "Llaves doradas", "金の鍵", "Золотые ключи", "Kunci emas", "Kunci emas"),
    10017: ("Bonus gold", "额外金币", "額外金幣", "Or bonus", "Bonusgold", "Oro bonus", "Ouro bônus", "Oro extra", "ボーナスゴールド", "Бонусное золото", "Emas bonus", "Emas bonus"),
}

# Task sentences use the prop in running text: lower case where the language wants it.
TASK_PROP_WORDS = {
    10000: ("gold", "金币", "金幣", "d'or", "Gold", "oro", "ouro", "oro", "ゴールド", "золота", "emas", "emas"),
    10001: ("gems", "宝石", "寶石", "gemmes", "Edelsteine", "gemme", "gemas", "gemas", "ジェム", "самоцветов", "permata", "permata"),
    10012: ("passengers", "名旅客", "名旅客", "passagers", "Passagiere", "passeggeri", "passageiros", "pasajeros", "人の旅客", "пассажиров", "penumpang", "penumpang"),
    10013: ("airport grade", "机场等级", "機場等級", "le niveau d'aéroport", "Flughafenstufe", "il grado aeroporto", "o nível do aeroporto", "el nivel del aeropuerto", "空港ランク", "ранга аэропорта", "gred lapangan terbang", "tingkat bandara"),
}

# What the shortage dialog says when a price cannot be paid ("Tips_Not_" + prop id).
SHORTAGE = {
    10000: ("Not enough gold!", "金币不足！", "金幣不足！", "Pas assez d'or !", "Nicht genug Gold!", "Oro insufficiente!", "Ouro insuficiente!", "¡No tienes suficiente oro!", "ゴールドが足りません！", "Недостаточно золота!", "Emas tidak mencukupi!", "Emas tidak cukup!"),
    10001: ("Not enough gems!", "宝石不足！", "寶石不足！", "Pas assez de gemmes !", "Nicht genug Edelsteine!", "Gemme insufficienti!", "Gemas insuficientes!", "¡No tienes suficientes gemas!", "ジェムが足りません！", "Недостаточно самоцветов!", "Permata tidak mencukupi!", "Permata tidak cukup!"),
    10007: ("Not enough power! Upgrade the power plant.", "电力不足！请升级发电厂。", "電力不足！請升級發電廠。", "Pas assez d'électricité ! Améliorez la centrale.", "Zu wenig Strom! Baue das Kraftwerk aus.", "Energia insufficiente! Migliora la centrale.", "Energia insuficiente! Melhore a usina.", "¡Falta energía! Mejora la central eléctrica.", "電力不足！発電所を強化しましょう。", "Не хватает энергии! Улучшите электростанцию.", "Elektrik tidak mencukupi! Naik taraf stesen janakuasa.", "Listrik kurang! Tingkatkan pembangkit listrik."),
    10009: ("Not enough ad tickets!", "广告券不足！", "廣告券不足！", "Pas assez de tickets pub !", "Nicht genug Werbetickets!", "Biglietti pubblicità insufficienti!", "Tíquetes de anúncio insuficientes!", "¡No tienes suficientes boletos de anuncio!", "広告チケットが足りません！", "Недостаточно рекламных билетов!", "Tiket iklan tidak mencukupi!", "Tiket iklan tidak cukup!"),
    10013: ("Your airport grade is too low!", "机场等级不足！", "機場等級不足！", "Niveau d'aéroport trop bas !", "Flughafenstufe zu niedrig!", "Grado aeroporto troppo basso!", "Nível do aeroporto muito baixo!", "¡El nivel del aeropuerto es muy bajo!", "空港ランクが足りません！", "Слишком низкий ранг аэропорта!", "Gred lapangan terbang terlalu rendah!", "Tingkat bandara terlalu rendah!"),
    10014: ("Not enough white keys!", "白钥匙不足！", "白鑰匙不足！", "Pas assez de clés blanches !", "Nicht genug weiße Schlüssel!", "Chiavi bianche insufficienti!", "Chaves brancas insuficientes!", "¡No tienes suficientes llaves blancas!", "白の鍵が足りません！", "Недостаточно белых ключей!", "Kunci putih tidak mencukupi!", "Kunci putih tidak cukup!"),
    10015: ("Not enough purple keys!", "紫钥匙不足！", "紫鑰匙不足！", "Pas assez de clés violettes !", "Nicht genug lila Schlüssel!", "Chiavi viola insufficienti!", "Chaves roxas insuficientes!", "¡No tienes suficientes llaves moradas!", "紫の鍵が足りません！", "Недостаточно фиолетовых ключей!", "Kunci ungu tidak mencukupi!", "Kunci ungu tidak cukup!"),
    10016: ("Not enough gold keys!", "金钥匙不足！", "金鑰匙不足！", "Pas assez de clés dorées !", "Nicht genug goldene Schlüssel!", "Chiavi d'oro insufficienti!", "Chaves douradas insuficientes!", "¡No tienes suficientes llaves doradas!", "金の鍵が足りません！", "Недостаточно золотых ключей!", "Kunci emas tidak mencukupi!", "Kunci emas tidak cukup!"),
}
# Any other prop that runs short: "Not enough" followed by its name.
SHORTAGE_PATTERN = ("Not enough {0}!", "{0}不足！", "{0}不足！", "Pas assez : {0} !", "Nicht genug: {0}!", "{0} insufficiente!", "{0} insuficiente!", "¡Falta: {0}!", "{0}が足りません！", "Недостаточно: {0}!", "{0} tidak mencukupi!", "{0} tidak cukup!")

FIXED = {
    # The airport's level limits which routes open; {0} is the level needed.
    "Tips_Not_0": ("Raise the airport to level {0} first!", "请先将机场提升至{0}级！", "請先將機場提升至{0}級！", "Montez d'abord l'aéroport au niveau {0} !", "Baue zuerst den Flughafen auf Stufe {0} aus!", "Prima porta l'aeroporto al livello {0}!", "Primeiro eleve o aeroporto ao nível {0}!", "¡Primero sube el aeropuerto al nivel {0}!", "まず空港をレベル{0}にしましょう！", "Сначала поднимите аэропорт до уровня {0}!", "Naikkan lapangan terbang ke tahap {0} dahulu!", "Naikkan bandara ke level {0} dulu!"),
    "PlaneState_0": ("Departed", "已起飞", "已起飛", "Parti", "Gestartet", "Partito", "Partiu", "Despegó", "出発済み", "Улетел", "Berlepas", "Berangkat"),
    "PlaneState_1": ("Boarding", "登机中", "登機中", "Embarquement", "Boarding", "Imbarco", "Embarque", "Embarcando", "搭乗中", "Посадка", "Menaiki", "Naik pesawat"),
    "PlaneState_2": ("Scheduled", "待起飞", "待起飛", "Prévu", "Geplant", "Previsto", "Previsto", "Programado", "出発予定", "По плану", "Dijadualkan", "Terjadwal"),
    "None": ("None", "无", "無", "Aucun", "Keine", "Nessuno", "Nenhum", "Ninguno", "なし", "Нет", "Tiada", "Tidak ada"),
    "Boadring": ("Boarding", "正在登机", "正在登機", "Embarquement", "Boarding", "Imbarco", "Embarque", "Embarque", "搭乗案内", "Посадка", "Menaiki", "Boarding"),
    "Not_Plane": ("No more flights today", "今日航班已全部起飞", "今日航班已全部起飛", "Plus de vols aujourd'hui", "Heute keine Flüge mehr", "Nessun altro volo oggi", "Sem mais voos hoje", "No hay más vuelos hoy", "本日の便は終了しました", "Сегодня рейсов больше нет", "Tiada lagi penerbangan hari ini", "Tidak ada penerbangan lagi hari ini"),
    "Plane_Fly_Gold_Describe": ("{0} took off", "{0}已起飞", "{0}已起飛", "{0} a décollé", "{0} ist gestartet", "{0} è decollato", "{0} decolou", "{0} despegó", "{0}が離陸しました", "{0} взлетел", "{0} telah berlepas", "{0} lepas landas"),
    # The requirement banner reads: this text, a module name, a blank, the level, a blank, "Level0".
    "UpgradeBuildConditions": ("Requires ", "需要", "需要", "Requiert ", "Benötigt ", "Richiede ", "Requer ", "Requiere ", "必要：", "Нужно: ", "Memerlukan ", "Memerlukan "),
    "Level0": ("or higher", "级", "級", "ou plus", "oder höher", "o superiore", "ou mais", "o superior", "レベル以上", "ур. или выше", "atau lebih", "atau lebih"),
    "Free": ("Free", "免费", "免費", "Gratuit", "Gratis", "Gratis", "Grátis", "Gratis", "無料", "Бесплатно", "Percuma", "Gratis"),
    "Open": ("Open", "打开", "打開", "Ouvrir", "Öffnen", "Apri", "Abrir", "Abrir", "開ける", "Открыть", "Buka", "Buka"),
    # The offline manager row reads: "Extra_Time", "+", hours, "Hour".
    "Extra_Time": ("Offline limit ", "离线时长", "離線時長", "Limite hors ligne ", "Offline-Limit ", "Limite offline ", "Limite offline ", "Límite sin conexión ", "オフライン上限", "Лимит офлайн ", "Had luar talian ", "Batas offline "),
    "Hour": (" h", "小时", "小時", " h", " Std.", " h", " h", " h", "時間", " ч", " jam", " jam"),
    "Fund_Tips": ("Buy the fund to claim its rewards!", "购买基金后即可领取奖励！", "購買基金後即可領取獎勵！", "Achetez le fonds pour réclamer ses récompenses !", "Kaufe den Fonds, um die Belohnungen zu erhalten!", "Acquista il fondo per riscuotere i premi!", "Compre o fundo para resgatar as recompensas!", "¡Compra el fondo para reclamar sus premios!", "基金を購入すると報酬を受け取れます！", "Купите фонд, чтобы получать награды!", "Beli dana untuk menuntut ganjarannya!", "Beli dana untuk mengklaim hadiahnya!"),
    "Mastery_0": ("No specialty", "无专长", "無專長", "Sans spécialité", "Keine Spezialität", "Nessuna specialità", "Sem especialidade", "Sin especialidad", "特性なし", "Без специализации", "Tiada kepakaran", "Tanpa keahlian"),
    "Mastery_1": ("Business", "商务", "商務", "Affaires", "Geschäft", "Affari", "Negócios", "Negocios", "ビジネス", "Бизнес", "Perniagaan", "Bisnis"),
    "Mastery_2": ("Sightseeing", "观光", "觀光", "Tourisme", "Sightseeing", "Turismo", "Turismo", "Turismo", "観光", "Туризм", "Bersiar-siar", "Wisata"),
    "Mastery_3": ("Long-haul", "远程", "遠程", "Long-courrier", "Langstrecke", "Lungo raggio", "Longa distância", "Larga distancia", "長距離", "Дальние рейсы", "Jarak jauh", "Jarak jauh"),
    "Mastery_4": ("Intercity", "城际", "城際", "Interurbain", "Städteflug", "Intercity", "Intermunicipal", "Interurbano", "都市間", "Межгород", "Antara bandar", "Antarkota"),
    # Shop gold items ("ShopGold_" + the item's index): gold worth hours of the airport's income.
    "ShopGold_0": ("Pouch of gold", "一袋金币", "一袋金幣", "Bourse d'or", "Goldbeutel", "Borsa d'oro", "Bolsa de ouro", "Bolsa de oro", "ゴールドの袋", "Мешочек золота", "Kantung emas", "Kantong emas"),
    "ShopGold_1": ("Crate of gold", "一箱金币", "一箱金幣", "Caisse d'or", "Goldkiste", "Cassa d'oro", "Caixa de ouro", "Caja de oro", "ゴールドの箱", "Ящик золота", "Peti emas", "Peti emas"),
    "ShopGold_2": ("Cart of gold", "一车金币", "一車金幣", "Chariot d'or", "Goldwagen", "Carro d'oro", "Carrinho de ouro", "Carro de oro", "ゴールドの台車", "Тележка золота", "Troli emas", "Troli emas"),
    "ShopGold_3": ("Vault of gold", "一库金币", "一庫金幣", "Coffre-fort d'or", "Goldtresor", "Caveau d'oro", "Cofre de ouro", "Bóveda de oro", "ゴールドの金庫", "Хранилище золота", "Bilik kebal emas", "Brankas emas"),
    "ShopGold_4": ("Mountain of gold", "金山", "金山", "Montagne d'or", "Goldberg", "Montagna d'oro", "Montanha de ouro", "Montaña de oro", "ゴールドの山", "Гора золота", "Gunung emas", "Gunung emas"),
    "ShopGold_5": ("Treasury", "国库", "國庫", "Trésor", "Schatzkammer", "Tesoro", "Tesouro", "Tesoro", "宝物庫", "Казна", "Perbendaharaan", "Perbendaharaan"),
    # The shop building row reads: this text, "+", the bonus and "%".
    "Special_Architecture_0": ("Stall income", "小摊收入", "小攤收入", "Revenu du stand", "Standeinnahmen", "Entrate chiosco", "Renda da barraca", "Ingresos del puesto", "売店収入", "Доход киоска", "Pendapatan gerai", "Pendapatan kios"),
    "Special_Architecture_1": ("All income", "全部收益", "全部收益", "Tous les revenus", "Alle Einnahmen", "Tutte le entrate", "Toda a renda", "Todos los ingresos", "全収益", "Весь доход", "Semua pendapatan", "Semua pendapatan"),
    "Special_Architecture_2": ("All income", "全部收益", "全部收益", "Tous les revenus", "Alle Einnahmen", "Tutte le entrate", "Toda a renda", "Todos los ingresos", "全収益", "Весь доход", "Semua pendapatan", "Semua pendapatan"),
    # What the facility look-ups return for a module or part the table does not have.
    "未找到": ("Not found", "未找到", "未找到", "Introuvable", "Nicht gefunden", "Non trovato", "Não encontrado", "No encontrado", "見つかりません", "Не найдено", "Tidak dijumpai", "Tidak ditemukan"),
    # Task sentences: [Id], [Count], [Module], [Part] and [Grade] are filled in by the task panel.
    "Task_Describe_Grade": ("Reach [Id] [Count]", "[Id]达到[Count]", "[Id]達到[Count]", "Atteindre [Id] [Count]", "Erreiche [Id] [Count]", "Raggiungi [Id] [Count]", "Alcance [Id] [Count]", "Alcanza [Id] [Count]", "[Id]を[Count]にする", "Достигните [Id] [Count]", "Capai [Id] [Count]", "Capai [Id] [Count]"),
    "Task_Describe_People": ("Fly [Count] [Id]", "运送[Count][Id]", "運送[Count][Id]", "Transporter [Count] [Id]", "Befördere [Count] [Id]", "Trasporta [Count] [Id]", "Transporte [Count] [Id]", "Transporta [Count] [Id]", "[Count][Id]を運ぶ", "Перевезите [Count] [Id]", "Terbangkan [Count] [Id]", "Terbangkan [Count] [Id]"),
    "Task_Describe_Main": ("Raise the [Module] to level [Grade]", "将[Module]提升至[Grade]级", "將[Module]提升至[Grade]級", "Monter [Module] au niveau [Grade]", "Baue [Module] auf Stufe [Grade] aus", "Porta [Module] al livello [Grade]", "Eleve [Module] ao nível [Grade]", "Sube [Module] al nivel [Grade]", "[Module]をレベル[Grade]にする", "Поднимите «[Module]» до ур. [Grade]", "Naikkan [Module] ke tahap [Grade]", "Naikkan [Module] ke level [Grade]"),
    "Task_Describe_B": ("Raise the [Part] ([Module]) to level [Grade]", "将[Module]的[Part]提升至[Grade]级", "將[Module]的[Part]提升至[Grade]級", "Monter [Part] ([Module]) au niveau [Grade]", "Baue [Part] ([Module]) auf Stufe [Grade] aus", "Porta [Part] ([Module]) al livello [Grade]", "Eleve [Part] ([Module]) ao nível [Grade]", "Sube [Part] ([Module]) al nivel [Grade]", "[Module]の[Part]をレベル[Grade]にする", "Поднимите «[Part]» ([Module]) до ур. [Grade]", "Naikkan [Part] ([Module]) ke tahap [Grade]", "Naikkan [Part] ([Module]) ke level [Grade]"),
    "Task_Describe_C": ("Build [Count] × [Part] in the [Module]", "在[Module]建造[Count]个[Part]", "在[Module]建造[Count]個[Part]", "Construire [Count] × [Part] ([Module])", "Baue [Count] × [Part] ([Module])", "Costruisci [Count] × [Part] ([Module])", "Construa [Count] × [Part] ([Module])", "Construye [Count] × [Part] ([Module])", "[Module]に[Part]を[Count]つ建てる", "Постройте [Count] × «[Part]» ([Module])", "Bina [Count] × [Part] di [Module]", "Bangun [Count] × [Part] di [Module]"),
    "Task_Describe_D": ("Raise [Count] × [Part] ([Module]) to level [Grade]", "将[Module]的[Count]个[Part]提升至[Grade]级", "將[Module]的[Count]個[Part]提升至[Grade]級", "Monter [Count] × [Part] ([Module]) au niveau [Grade]", "Baue [Count] × [Part] ([Module]) auf Stufe [Grade] aus", "Porta [Count] × [Part] ([Module]) al livello [Grade]", "Eleve [Count] × [Part] ([Module]) ao nível [Grade]", "Sube [Count] × [Part] ([Module]) al nivel [Grade]", "[Module]の[Part]を[Count]つレベル[Grade]にする", "Поднимите [Count] × «[Part]» ([Module]) до ур. [Grade]", "Naikkan [Count] × [Part] ([Module]) ke tahap [Grade]", "Naikkan [Count] × [Part] ([Module]) ke level [Grade]"),
}
