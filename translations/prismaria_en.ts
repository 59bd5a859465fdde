<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="ca">
<context>
    <name>bench::BenchWindow</name>
    <message>
        <source>només podem posar fins a 3 filtres alhora</source>
        <translation>we can only put up to 3 filters in the ray at a time</translation>
    </message>
    <message>
        <source>Llum Blanca</source>
        <translation>White Light</translation>
    </message>
    <message>
        <source>Apaga Llum</source>
        <translation>Light Off</translation>
    </message>
    <message>
        <source>amb llum blanca o amb els colors podeu enviar un raig de llum. Podeu interposar filtres de colors per veure quina llum arriba a l&apos;ull. Podeu analitzar la llum i veure cada una de les tres components de colors bàsics. A prismaria 2 en mesclar pigments al pot es pordueix un color intermig, semblant al que esproduiria en mesclar pintures al tremp </source>
        <translation>With white light or with the coloured lights you can send a ray of light. You can put colour filters in its path to see which light reaches the eye. You can analyse the light and see each of its three primary colour components. In Prismaria 2, mixing pigments in the pot gives an intermediate colour, like the one you would get by mixing tempera paints.</translation>
    </message>
    <message>
        <source>Prismaria 2

Un banc de llum i color per a l&apos;aula: barregeu llums vermella, verda i blava, poseu filtres al raig, feu-lo reflectir en un full pintat i mescleu pigments per veure com es formen els colors.

Fet per l&apos;equip de Prismaria.</source>
        <translation>Prismaria 2

A light and colour bench for the classroom: mix red, green and blue light, put filters in the ray, reflect it off a painted sheet and mix pigments to see how colours are made.

Made by the Prismaria team.</translation>
    </message>
    <message>
        <source>el pot de mescla ja està ple</source>
        <translation>the mixing pot is already full</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>Anàlisi de la llum</source>
        <translation>Light analysis</translation>
    </message>
    <message>
        <source>làmpada apuntant cap avall</source>
        <translation>lamp pointing down</translation>
    </message>
    <message>
        <source>Retira Filtres</source>
        <translation>Remove Filters</translation>
    </message>
    <message>
        <source>pintura blava</source>
        <translation>blue paint</translation>
    </message>
    <message>
        <source>pintura</source>
        <translation>paint</translation>
    </message>
    <message>
        <source>pintura verda</source>
        <translation>green paint</translation>
    </message>
    <message>
        <source>BUIDA EL POT</source>
        <translation>EMPTY THE POT</translation>
    </message>
    <message>
        <source>PINTA</source>
        <translation>PAINT</translation>
    </message>
    <message>
        <source>direcció del raig: recte o cap al paper</source>
        <translation>direction of the ray: straight on or down to the paper</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>apaga la llum blava</source>
        <translation>turns the blue light off</translation>
    </message>
    <message>
        <source>apaga la llum verda</source>
        <translation>turns the green light off</translation>
    </message>
    <message>
        <source>apaga la llum vermella</source>
        <translation>turns the red light off</translation>
    </message>
    <message>
        <source>BORRA TOT </source>
        <translation>CLEAR ALL</translation>
    </message>
    <message>
        <source>làmpada</source>
        <translation>lamp</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>llum blava</source>
        <translation>blue light</translation>
    </message>
    <message>
        <source>V</source>
        <translation>G</translation>
    </message>
    <message>
        <source>llum verda</source>
        <translation>green light</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>llum vermella</source>
        <translation>red light</translation>
    </message>
    <message>
        <source>ull</source>
        <translation>eye</translation>
    </message>
    <message>
        <source>pintura groga</source>
        <translation>yellow paint</translation>
    </message>
    <message>
        <source>pintura magenta</source>
        <translation>magenta paint</translation>
    </message>
    <message>
        <source>pintura cian</source>
        <translation>cyan paint</translation>
    </message>
    <message>
        <source>pintura negra</source>
        <translation>black paint</translation>
    </message>
    <message>
        <source>pintura blanca</source>
        <translation>white paint</translation>
    </message>
    <message>
        <source>pintura vermella</source>
        <translation>red paint</translation>
    </message>
    <message>
        <source>FULL NOU</source>
        <translation>NEW SHEET</translation>
    </message>
    <message>
        <source>groc</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>filtre</source>
        <translation>filter</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>cian</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>blau</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>verd</source>
        <translation>green</translation>
    </message>
    <message>
        <source>vermell</source>
        <translation>red</translation>
    </message>
    <message>
        <source>FILTRES</source>
        <translation>FILTERS</translation>
    </message>
    <message>
        <source>mescla del pot</source>
        <translation>mixture in the pot</translation>
    </message>
    <message>
        <source>pot de mescla</source>
        <translation>mixing pot</translation>
    </message>
    <message>
        <source>full de paper</source>
        <translation>sheet of paper</translation>
    </message>
    <message>
        <source>PIGMENTS</source>
        <translation>PIGMENTS</translation>
    </message>
    <message>
        <source>filtre 3</source>
        <translation>filter 3</translation>
    </message>
    <message>
        <source>filtre 2</source>
        <translation>filter 2</translation>
    </message>
    <message>
        <source>filtre 1</source>
        <translation>filter 1</translation>
    </message>
    <message>
        <source>&amp;Sortir</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Informació</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Sobre aquest programa</source>
        <translation>About this program</translation>
    </message>
    <message>
        <source>Com funciona</source>
        <translation>How it works</translation>
    </message>
</context>
<context>
    <name>bench::describe</name>
    <message>
        <source>molt fosca</source>
        <translation>very dim</translation>
    </message>
    <message>
        <source>no hi arriba llum %1</source>
        <extracomment>%1 is the light&apos;s components: &quot;(0, 0, 0)&quot;.</extracomment>
        <translation>no light arrives %1</translation>
    </message>
    <message>
        <source>hi arriba llum %1 %2</source>
        <extracomment>%1 is a feminine colour word (or &quot;very dim&quot;), %2 the light&apos;s components: &quot;(255, 255, 0)&quot;.</extracomment>
        <translation>%1 light arrives %2</translation>
    </message>
    <message>
        <source>paper %1 %2</source>
        <extracomment>%1 is a masculine colour word, %2 the paper&apos;s components: &quot;(255, 255, 255)&quot;.</extracomment>
        <translation>%1 paper %2</translation>
    </message>
    <message>
        <source>el pot és buit</source>
        <translation>the pot is empty</translation>
    </message>
    <message>
        <source>1 porció de %1</source>
        <translation>1 portion of %1</translation>
    </message>
    <message numerus="yes">
        <source>%n porcions de %1</source>
        <translation>
            <numerusform>%n portion of %1</numerusform>
            <numerusform>%n portions of %1</numerusform>
        </translation>
    </message>
    <message>
        <source>mescla %1 %2, %3</source>
        <extracomment>%1 is a feminine colour word, %2 the mixture&apos;s components, %3 how many portions the pot holds.</extracomment>
        <translation>%1 mixture %2, %3</translation>
    </message>
</context>
<context>
    <name>command line</name>
    <message>
        <source>La mida de la finestra, en percentatge: %1.</source>
        <extracomment>%1 lists the sizes: &quot;100, 125, 150, 200, 250, 300&quot;.</extracomment>
        <translation>The window&apos;s size, in percent: %1.</translation>
    </message>
    <message>
        <source>percentatge</source>
        <translation>percent</translation>
    </message>
    <message>
        <source>Mostra els colors amb paraules.</source>
        <translation>Shows the colours in words.</translation>
    </message>
    <message>
        <source>Mida desconeguda: «%1». Les mides són: %2.</source>
        <extracomment>%1 is the size asked for, %2 lists the sizes: &quot;100, 125, 150, 200, 250, 300&quot;.</extracomment>
        <translation>Unknown size: “%1”. The sizes are: %2.</translation>
    </message>
</context>
<context>
    <name>exercises::QuizWindow</name>
    <message>
        <source>només et queda un altre intent</source>
        <translation>you have only one more try</translation>
    </message>
    <message>
        <source>has exhaurit els teus cinc intents, torna a començar el nivell</source>
        <translation>you have used up your five tries, start the level again</translation>
    </message>
    <message>
        <source>ja portes 4 intents</source>
        <translation>you have had 4 tries already</translation>
    </message>
    <message>
        <source>ja no et queden intents</source>
        <translation>you have no tries left</translation>
    </message>
    <message>
        <source>Combina els colors del quadre gran per a obtenir els colors del quadre de mostra.Clica el quadre de mostra quan ja ho tinguis</source>
        <translation>Mix the colours of the large square to get the colours of the sample square. Click the sample square when you have it</translation>
    </message>
    <message>
        <source>Combina els colors del quadre extern per a obtenir els colors del quadre intern. Clica el quadre de mostra quan ja ho tinguis</source>
        <translation>Mix the colours of the outer square to get the colours of the inner square. Click the sample square when you have it</translation>
    </message>
    <message>
        <source>Aquesta vegada el quadre interior es tornarà invisible als 5 segons i hauràs d&apos;utlitzar la memòria</source>
        <translation>This time the inner square will disappear after 5 seconds and you will have to use your memory</translation>
    </message>
    <message>
        <source>Combina els colors del quadre gran per a obtenir els colors del COMPLEMENTARI del quadre de mostra.Clica el quadre de mostra quan ja ho tinguis</source>
        <translation>Mix the colours of the large square to get the COMPLEMENTARY colour of the sample square. Click the sample square when you have it</translation>
    </message>
    <message>
        <source>puntuació</source>
        <translation>score</translation>
    </message>
    <message>
        <source>quadre gran: la mescla de colors</source>
        <translation>large square: the colour mixture</translation>
    </message>
    <message>
        <source>quadre de mostra</source>
        <translation>sample square</translation>
    </message>
    <message>
        <source>marc exterior de la mostra</source>
        <translation>outer frame of the sample</translation>
    </message>
    <message>
        <source>marc interior de la mostra</source>
        <translation>inner frame of the sample</translation>
    </message>
    <message>
        <source>VERD</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>BLAU</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>VERMELL</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>&amp;Exercicis</source>
        <translation>&amp;Exercises</translation>
    </message>
    <message>
        <source>Nivell&amp;1</source>
        <translation>Level &amp;1</translation>
    </message>
    <message>
        <source>Nivell&amp;2</source>
        <translation>Level &amp;2</translation>
    </message>
    <message>
        <source>Nivell&amp;3</source>
        <translation>Level &amp;3</translation>
    </message>
    <message>
        <source>Nivell&amp;4</source>
        <translation>Level &amp;4</translation>
    </message>
    <message>
        <source>&amp;Dificultat</source>
        <translation>&amp;Difficulty</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>Iniciació</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Fàcil</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Mitjana</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Difícil</source>
        <translation>Hard</translation>
    </message>
    <message numerus="yes">
        <source>%1 punts</source>
        <extracomment>%1 is the score as shown: a blank or a minus sign, then the digits.</extracomment>
        <translation>
            <numerusform>%1 point</numerusform>
            <numerusform>%1 points</numerusform>
        </translation>
    </message>
    <message>
        <source>Mescla additiva de colors</source>
        <translation>Additive colour mixing</translation>
    </message>
</context>
<context>
    <name>exercises::describe</name>
    <message>
        <source>mostra %1 %2</source>
        <extracomment>%1 is a feminine colour word, %2 the sample&apos;s components: &quot;(170, 85, 255)&quot;.</extracomment>
        <translation>%1 sample %2</translation>
    </message>
    <message>
        <source>mescla %1 %2</source>
        <extracomment>%1 is a feminine colour word, %2 the mixture&apos;s components: &quot;(0, 0, 0)&quot;.</extracomment>
        <translation>%1 mixture %2</translation>
    </message>
</context>
<context>
    <name>feminine colour</name>
    <message>
        <source>negra</source>
        <translation>black</translation>
    </message>
    <message>
        <source>blanca</source>
        <translation>white</translation>
    </message>
    <message>
        <source>grisa</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>grisa fosca</source>
        <translation>dark grey</translation>
    </message>
    <message>
        <source>grisa clara</source>
        <translation>light grey</translation>
    </message>
    <message>
        <source>vermella</source>
        <translation>red</translation>
    </message>
    <message>
        <source>verda</source>
        <translation>green</translation>
    </message>
    <message>
        <source>blava</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>groga</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>cian</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>granat</source>
        <translation>maroon</translation>
    </message>
    <message>
        <source>verda fosca</source>
        <translation>dark green</translation>
    </message>
    <message>
        <source>blau marí</source>
        <translation>navy blue</translation>
    </message>
    <message>
        <source>verd oliva</source>
        <translation>olive green</translation>
    </message>
    <message>
        <source>verda blavosa</source>
        <translation>teal</translation>
    </message>
    <message>
        <source>morada</source>
        <translation>purple</translation>
    </message>
    <message>
        <source>taronja</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>fúcsia</source>
        <translation>fuchsia</translation>
    </message>
    <message>
        <source>verd llima</source>
        <translation>lime green</translation>
    </message>
    <message>
        <source>verd maragda</source>
        <translation>emerald green</translation>
    </message>
    <message>
        <source>blau cel</source>
        <translation>sky blue</translation>
    </message>
    <message>
        <source>violeta</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>rosa</source>
        <translation>pink</translation>
    </message>
    <message>
        <source>verda clara</source>
        <translation>light green</translation>
    </message>
    <message>
        <source>blava clara</source>
        <translation>light blue</translation>
    </message>
    <message>
        <source>groga clara</source>
        <translation>light yellow</translation>
    </message>
    <message>
        <source>lila</source>
        <translation>lilac</translation>
    </message>
    <message>
        <source>cian clara</source>
        <translation>light cyan</translation>
    </message>
    <message>
        <source>marró</source>
        <translation>brown</translation>
    </message>
</context>
<context>
    <name>language</name>
    <message>
        <source>català</source>
        <extracomment>The name of the language of this translation, in itself (&quot;English&quot;).</extracomment>
        <translation>English</translation>
    </message>
    <message>
        <source>L&apos;idioma dels textos: %1.</source>
        <translation>The language of the texts: %1.</translation>
    </message>
    <message>
        <source>idioma</source>
        <translation>language</translation>
    </message>
    <message>
        <source>Idioma desconegut: «%1». Els idiomes són: %2.</source>
        <translation>Unknown language: “%1”. The languages are: %2.</translation>
    </message>
</context>
<context>
    <name>masculine colour</name>
    <message>
        <source>negre</source>
        <translation>black</translation>
    </message>
    <message>
        <source>blanc</source>
        <translation>white</translation>
    </message>
    <message>
        <source>gris</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>gris fosc</source>
        <translation>dark grey</translation>
    </message>
    <message>
        <source>gris clar</source>
        <translation>light grey</translation>
    </message>
    <message>
        <source>vermell</source>
        <translation>red</translation>
    </message>
    <message>
        <source>verd</source>
        <translation>green</translation>
    </message>
    <message>
        <source>blau</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>groc</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>cian</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>granat</source>
        <translation>maroon</translation>
    </message>
    <message>
        <source>verd fosc</source>
        <translation>dark green</translation>
    </message>
    <message>
        <source>blau marí</source>
        <translation>navy blue</translation>
    </message>
    <message>
        <source>verd oliva</source>
        <translation>olive green</translation>
    </message>
    <message>
        <source>verd blavós</source>
        <translation>teal</translation>
    </message>
    <message>
        <source>morat</source>
        <translation>purple</translation>
    </message>
    <message>
        <source>taronja</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>fúcsia</source>
        <translation>fuchsia</translation>
    </message>
    <message>
        <source>verd llima</source>
        <translation>lime green</translation>
    </message>
    <message>
        <source>verd maragda</source>
        <translation>emerald green</translation>
    </message>
    <message>
        <source>blau cel</source>
        <translation>sky blue</translation>
    </message>
    <message>
        <source>violeta</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>rosa</source>
        <translation>pink</translation>
    </message>
    <message>
        <source>verd clar</source>
        <translation>light green</translation>
    </message>
    <message>
        <source>blau clar</source>
        <translation>light blue</translation>
    </message>
    <message>
        <source>groc clar</source>
        <translation>light yellow</translation>
    </message>
    <message>
        <source>lila</source>
        <translation>lilac</translation>
    </message>
    <message>
        <source>cian clar</source>
        <translation>light cyan</translation>
    </message>
    <message>
        <source>marró</source>
        <translation>brown</translation>
    </message>
</context>
<context>
    <name>page</name>
    <message>
        <source>Prismaria 2 i Mescla additiva de colors</source>
        <translation>Prismaria 2 and Additive colour mixing</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Dos programes sobre el color</source>
        <translation>Two programs about colour</translation>
    </message>
    <message>
        <source>Trieu un programa. S&apos;obre en aquest navegador; no cal instal·lar res.</source>
        <translation>Choose a program. It opens in this browser; there is nothing to install.</translation>
    </message>
    <message>
        <source>El banc de llum i color: llums, filtres, el paper i el pot de pigments.</source>
        <translation>The light and colour bench: lights, filters, the paper and the pigment pot.</translation>
    </message>
    <message>
        <source>Mescla additiva de colors</source>
        <translation>Additive colour mixing</translation>
    </message>
    <message>
        <source>Igualeu la mostra barrejant vermell, verd i blau: quatre nivells.</source>
        <translation>Match the sample by mixing red, green and blue: four levels.</translation>
    </message>
    <message>
        <source>Amb el teclat</source>
        <translation>With the keyboard</translation>
    </message>
    <message>
        <source>Tab i Maj+Tab van d&apos;un control a l&apos;altre, i Espai prem el botó que té el focus. Al selector de direcció, la fletxa amunt envia el raig a l&apos;ull i la fletxa avall, cap al paper. Alt+I obre «Informació».</source>
        <extracomment>The keys are the bench&apos;s: Alt and the access key of its second menu.</extracomment>
        <translation>Tab and Shift+Tab go from one control to the next, and Space presses the button that has the focus. On the direction selector, the up arrow sends the ray to the eye and the down arrow, down to the paper. Alt+H opens “Help”.</translation>
    </message>
    <message>
        <source>Tab va de les barres de colors al quadre gran i a la mostra. Les fletxes, Re Pàg i Av Pàg mouen la barra que té el focus, i Inici i Fi la porten als extrems. Espai o Retorn sobre la mostra o sobre el quadre gran és una resposta, com un clic. Alt+E i el número d&apos;un nivell el comencen; Alt+D obre «Dificultat».</source>
        <extracomment>The keys are the exercises&apos;: Alt and the access keys of their two menus.</extracomment>
        <translation>Tab goes from the colour bars to the large square and to the sample. The arrows, Page Up and Page Down move the bar that has the focus, and Home and End take it to either end. Space or Enter on the sample or on the large square is an answer, like a click. Alt+E and a level&apos;s number start it; Alt+D opens “Difficulty”.</translation>
    </message>
    <message>
        <source>Cal un navegador recent (Firefox, Chrome, Edge o Safari actuals). La primera vegada el programa es baixa i pot trigar uns segons; després el navegador normalment el guarda i s&apos;obre més de pressa.</source>
        <translation>You need a recent browser (a current Firefox, Chrome, Edge or Safari). The first time, the program downloads and may take a few seconds; after that the browser usually keeps it and it opens faster.</translation>
    </message>
    <message>
        <source>Aquest navegador ja té guardats tots dos programes: ara també s&apos;obren sense xarxa.</source>
        <translation>This browser now keeps both programs: they also open without a network.</translation>
    </message>
    <message>
        <source>Informació per al professorat</source>
        <translation>Information for teachers</translation>
    </message>
    <message>
        <source>LLEGIU-ME.txt</source>
        <extracomment>The file for teachers in this language, beside the pages.</extracomment>
        <translation>README.txt</translation>
    </message>
    <message>
        <source>Llicències:</source>
        <translation>Licences:</translation>
    </message>
    <message>
        <source>dels programes</source>
        <translation>of the programs</translation>
    </message>
    <message>
        <source>de Qt</source>
        <translation>of Qt</translation>
    </message>
    <message>
        <source>de la lletra DejaVu</source>
        <translation>of the DejaVu font</translation>
    </message>
    <message>
        <source>S&apos;està carregant %1…</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Loading %1…</translation>
    </message>
    <message>
        <source>S&apos;està preparant %1…</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Preparing %1…</translation>
    </message>
    <message>
        <source>Càrrega del programa</source>
        <translation>Loading the program</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut obrir %1: cal un navegador recent, amb WebAssembly. (%2)</source>
        <extracomment>%1 is the program&apos;s name, %2 the browser&apos;s own words for what failed.</extracomment>
        <translation>%1 could not be opened: it needs a recent browser, with WebAssembly. (%2)</translation>
    </message>
    <message>
        <source>%1 s&apos;ha tancat. Torneu a carregar la pàgina per tornar-lo a obrir.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1 has closed. Reload the page to open it again.</translation>
    </message>
</context>
<context>
    <name>pictures</name>
    <message>
        <source>BUIDA</source>
        <extracomment>On the picture of the button that empties the pot, above &quot;EL POT&quot;.</extracomment>
        <translation>EMPTY</translation>
    </message>
    <message>
        <source>EL POT</source>
        <extracomment>On the picture of the button that empties the pot, below &quot;BUIDA&quot;.</extracomment>
        <translation>THE POT</translation>
    </message>
    <message>
        <source>PINTA</source>
        <extracomment>On the picture of the button that paints the sheet with the mixture.</extracomment>
        <translation>PAINT</translation>
    </message>
    <message>
        <source>blanc</source>
        <extracomment>On the white paint&apos;s tin.</extracomment>
        <translation>white</translation>
    </message>
    <message>
        <source>blau</source>
        <extracomment>On the blue paint&apos;s tin.</extracomment>
        <translation>blue</translation>
    </message>
    <message>
        <source>cian</source>
        <extracomment>On the cyan paint&apos;s tin.</extracomment>
        <translation>cyan</translation>
    </message>
    <message>
        <source>groc</source>
        <extracomment>On the yellow paint&apos;s tin.</extracomment>
        <translation>yellow</translation>
    </message>
    <message>
        <source>magen</source>
        <extracomment>On the magenta paint&apos;s tin, the word&apos;s first line (&quot;magen-ta&quot;).</extracomment>
        <translation>magen</translation>
    </message>
    <message>
        <source>ta</source>
        <extracomment>On the magenta paint&apos;s tin, the word&apos;s second line (&quot;magen-ta&quot;).</extracomment>
        <translation>ta</translation>
    </message>
    <message>
        <source>negre</source>
        <extracomment>On the black paint&apos;s tin.</extracomment>
        <translation>black</translation>
    </message>
    <message>
        <source>verd</source>
        <extracomment>On the green paint&apos;s tin.</extracomment>
        <translation>green</translation>
    </message>
    <message>
        <source>vermell</source>
        <extracomment>On the red paint&apos;s tin.</extracomment>
        <translation>red</translation>
    </message>
</context>
<context>
    <name>toolkit::ViewMenu</name>
    <message>
        <source>&amp;Visualitza</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Amplia</source>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>&amp;Redueix</source>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <source>&amp;Mida original</source>
        <translation>&amp;Actual Size</translation>
    </message>
    <message>
        <source>Colors amb &amp;paraules</source>
        <translation>Colours in &amp;words</translation>
    </message>
</context>
</TS>
