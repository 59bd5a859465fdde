<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ca">
<context>
    <name>bench::BenchWindow</name>
    <message>
        <source>només podem posar fins a 3 filtres alhora</source>
        <translation>solo podemos poner hasta 3 filtros a la vez</translation>
    </message>
    <message>
        <source>Llum Blanca</source>
        <translation>Luz Blanca</translation>
    </message>
    <message>
        <source>Apaga Llum</source>
        <translation>Apagar Luz</translation>
    </message>
    <message>
        <source>amb llum blanca o amb els colors podeu enviar un raig de llum. Podeu interposar filtres de colors per veure quina llum arriba a l&apos;ull. Podeu analitzar la llum i veure cada una de les tres components de colors bàsics. A prismaria 2 en mesclar pigments al pot es pordueix un color intermig, semblant al que esproduiria en mesclar pintures al tremp </source>
        <translation>Con luz blanca o con los colores podéis enviar un rayo de luz. Podéis interponer filtros de colores para ver qué luz llega al ojo. Podéis analizar la luz y ver cada una de sus tres componentes de colores primarios. En Prismaria 2, al mezclar pigmentos en el bote se produce un color intermedio, parecido al que se obtendría al mezclar pinturas al temple.</translation>
    </message>
    <message>
        <source>Prismaria 2

Un banc de llum i color per a l&apos;aula: barregeu llums vermella, verda i blava, poseu filtres al raig, feu-lo reflectir en un full pintat i mescleu pigments per veure com es formen els colors.

Fet per l&apos;equip de Prismaria.</source>
        <translation>Prismaria 2

Un banco de luz y color para el aula: mezclad luces roja, verde y azul, poned filtros en el rayo, hacedlo reflejar en una hoja pintada y mezclad pigmentos para ver cómo se forman los colores.

Hecho por el equipo de Prismaria.</translation>
    </message>
    <message>
        <source>el pot de mescla ja està ple</source>
        <translation>el bote de mezcla ya está lleno</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>Anàlisi de la llum</source>
        <translation>Análisis de la luz</translation>
    </message>
    <message>
        <source>làmpada apuntant cap avall</source>
        <translation>lámpara apuntando hacia abajo</translation>
    </message>
    <message>
        <source>Retira Filtres</source>
        <translation>Quitar Filtros</translation>
    </message>
    <message>
        <source>pintura blava</source>
        <translation>pintura azul</translation>
    </message>
    <message>
        <source>pintura</source>
        <translation>pintura</translation>
    </message>
    <message>
        <source>pintura verda</source>
        <translation>pintura verde</translation>
    </message>
    <message>
        <source>BUIDA EL POT</source>
        <translation>VACÍA EL BOTE</translation>
    </message>
    <message>
        <source>PINTA</source>
        <translation>PINTA</translation>
    </message>
    <message>
        <source>direcció del raig: recte o cap al paper</source>
        <translation>dirección del rayo: recto o hacia el papel</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>apaga la llum blava</source>
        <translation>apaga la luz azul</translation>
    </message>
    <message>
        <source>apaga la llum verda</source>
        <translation>apaga la luz verde</translation>
    </message>
    <message>
        <source>apaga la llum vermella</source>
        <translation>apaga la luz roja</translation>
    </message>
    <message>
        <source>BORRA TOT </source>
        <translation>BORRAR TODO</translation>
    </message>
    <message>
        <source>làmpada</source>
        <translation>lámpara</translation>
    </message>
    <message>
        <source>B</source>
        <translation>A</translation>
    </message>
    <message>
        <source>llum blava</source>
        <translation>luz azul</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>llum verda</source>
        <translation>luz verde</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>llum vermella</source>
        <translation>luz roja</translation>
    </message>
    <message>
        <source>ull</source>
        <translation>ojo</translation>
    </message>
    <message>
        <source>pintura groga</source>
        <translation>pintura amarilla</translation>
    </message>
    <message>
        <source>pintura magenta</source>
        <translation>pintura magenta</translation>
    </message>
    <message>
        <source>pintura cian</source>
        <translation>pintura cian</translation>
    </message>
    <message>
        <source>pintura negra</source>
        <translation>pintura negra</translation>
    </message>
    <message>
        <source>pintura blanca</source>
        <translation>pintura blanca</translation>
    </message>
    <message>
        <source>pintura vermella</source>
        <translation>pintura roja</translation>
    </message>
    <message>
        <source>FULL NOU</source>
        <translation>HOJA NUEVA</translation>
    </message>
    <message>
        <source>groc</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>filtre</source>
        <translation>filtro</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>cian</source>
        <translation>cian</translation>
    </message>
    <message>
        <source>blau</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>verd</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>vermell</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>FILTRES</source>
        <translation>FILTROS</translation>
    </message>
    <message>
        <source>mescla del pot</source>
        <translation>mezcla del bote</translation>
    </message>
    <message>
        <source>pot de mescla</source>
        <translation>bote de mezcla</translation>
    </message>
    <message>
        <source>full de paper</source>
        <translation>hoja de papel</translation>
    </message>
    <message>
        <source>PIGMENTS</source>
        <translation>PINTURAS</translation>
    </message>
    <message>
        <source>filtre 3</source>
        <translation>filtro 3</translation>
    </message>
    <message>
        <source>filtre 2</source>
        <translation>filtro 2</translation>
    </message>
    <message>
        <source>filtre 1</source>
        <translation>filtro 1</translation>
    </message>
    <message>
        <source>&amp;Sortir</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Informació</source>
        <translation>&amp;Información</translation>
    </message>
    <message>
        <source>Sobre aquest programa</source>
        <translation>Acerca de este programa</translation>
    </message>
    <message>
        <source>Com funciona</source>
        <translation>Cómo funciona</translation>
    </message>
</context>
<context>
    <name>bench::describe</name>
    <message>
        <source>molt fosca</source>
        <translation>muy tenue</translation>
    </message>
    <message>
        <source>no hi arriba llum %1</source>
        <extracomment>%1 is the light&apos;s components: &quot;(0, 0, 0)&quot;.</extracomment>
        <translation>no llega luz %1</translation>
    </message>
    <message>
        <source>hi arriba llum %1 %2</source>
        <extracomment>%1 is a feminine colour word (or &quot;very dim&quot;), %2 the light&apos;s components: &quot;(255, 255, 0)&quot;.</extracomment>
        <translation>llega luz %1 %2</translation>
    </message>
    <message>
        <source>paper %1 %2</source>
        <extracomment>%1 is a masculine colour word, %2 the paper&apos;s components: &quot;(255, 255, 255)&quot;.</extracomment>
        <translation>papel %1 %2</translation>
    </message>
    <message>
        <source>el pot és buit</source>
        <translation>el bote está vacío</translation>
    </message>
    <message>
        <source>1 porció de %1</source>
        <translation>1 porción de %1</translation>
    </message>
    <message numerus="yes">
        <source>%n porcions de %1</source>
        <translation>
            <numerusform>%n porción de %1</numerusform>
            <numerusform>%n porciones de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>mescla %1 %2, %3</source>
        <extracomment>%1 is a feminine colour word, %2 the mixture&apos;s components, %3 how many portions the pot holds.</extracomment>
        <translation>mezcla %1 %2, %3</translation>
    </message>
</context>
<context>
    <name>command line</name>
    <message>
        <source>La mida de la finestra, en percentatge: %1.</source>
        <extracomment>%1 lists the sizes: &quot;100, 125, 150, 200, 250, 300&quot;.</extracomment>
        <translation>El tamaño de la ventana, en porcentaje: %1.</translation>
    </message>
    <message>
        <source>percentatge</source>
        <translation>porcentaje</translation>
    </message>
    <message>
        <source>Mostra els colors amb paraules.</source>
        <translation>Muestra los colores con palabras.</translation>
    </message>
    <message>
        <source>Mida desconeguda: «%1». Les mides són: %2.</source>
        <extracomment>%1 is the size asked for, %2 lists the sizes: &quot;100, 125, 150, 200, 250, 300&quot;.</extracomment>
        <translation>Tamaño desconocido: «%1». Los tamaños son: %2.</translation>
    </message>
</context>
<context>
    <name>exercises::QuizWindow</name>
    <message>
        <source>només et queda un altre intent</source>
        <translation>solo te queda un intento más</translation>
    </message>
    <message>
        <source>has exhaurit els teus cinc intents, torna a començar el nivell</source>
        <translation>has agotado tus cinco intentos, vuelve a empezar el nivel</translation>
    </message>
    <message>
        <source>ja portes 4 intents</source>
        <translation>ya llevas 4 intentos</translation>
    </message>
    <message>
        <source>ja no et queden intents</source>
        <translation>ya no te quedan intentos</translation>
    </message>
    <message>
        <source>Combina els colors del quadre gran per a obtenir els colors del quadre de mostra.Clica el quadre de mostra quan ja ho tinguis</source>
        <translation>Combina los colores del cuadro grande para obtener los colores del cuadro de muestra. Haz clic en el cuadro de muestra cuando lo tengas</translation>
    </message>
    <message>
        <source>Combina els colors del quadre extern per a obtenir els colors del quadre intern. Clica el quadre de mostra quan ja ho tinguis</source>
        <translation>Combina los colores del cuadro exterior para obtener los colores del cuadro interior. Haz clic en el cuadro de muestra cuando lo tengas</translation>
    </message>
    <message>
        <source>Aquesta vegada el quadre interior es tornarà invisible als 5 segons i hauràs d&apos;utlitzar la memòria</source>
        <translation>Esta vez el cuadro interior se volverá invisible a los 5 segundos y tendrás que usar la memoria</translation>
    </message>
    <message>
        <source>Combina els colors del quadre gran per a obtenir els colors del COMPLEMENTARI del quadre de mostra.Clica el quadre de mostra quan ja ho tinguis</source>
        <translation>Combina los colores del cuadro grande para obtener el color COMPLEMENTARIO del cuadro de muestra. Haz clic en el cuadro de muestra cuando lo tengas</translation>
    </message>
    <message>
        <source>puntuació</source>
        <translation>puntuación</translation>
    </message>
    <message>
        <source>quadre gran: la mescla de colors</source>
        <translation>cuadro grande: la mezcla de colores</translation>
    </message>
    <message>
        <source>quadre de mostra</source>
        <translation>cuadro de muestra</translation>
    </message>
    <message>
        <source>marc exterior de la mostra</source>
        <translation>marco exterior de la muestra</translation>
    </message>
    <message>
        <source>marc interior de la mostra</source>
        <translation>marco interior de la muestra</translation>
    </message>
    <message>
        <source>VERD</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>BLAU</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>VERMELL</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>&amp;Exercicis</source>
        <translation>&amp;Ejercicios</translation>
    </message>
    <message>
        <source>Nivell&amp;1</source>
        <translation>Nivel &amp;1</translation>
    </message>
    <message>
        <source>Nivell&amp;2</source>
        <translation>Nivel &amp;2</translation>
    </message>
    <message>
        <source>Nivell&amp;3</source>
        <translation>Nivel &amp;3</translation>
    </message>
    <message>
        <source>Nivell&amp;4</source>
        <translation>Nivel &amp;4</translation>
    </message>
    <message>
        <source>&amp;Dificultat</source>
        <translation>&amp;Dificultad</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Iniciació</source>
        <translation>Iniciación</translation>
    </message>
    <message>
        <source>Fàcil</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Mitjana</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Difícil</source>
        <translation>Difícil</translation>
    </message>
    <message numerus="yes">
        <source>%1 punts</source>
        <extracomment>%1 is the score as shown: a blank or a minus sign, then the digits.</extracomment>
        <translation>
            <numerusform>%1 punto</numerusform>
            <numerusform>%1 puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>Mescla additiva de colors</source>
        <translation>Mezcla aditiva de colores</translation>
    </message>
</context>
<context>
    <name>exercises::describe</name>
    <message>
        <source>mostra %1 %2</source>
        <extracomment>%1 is a feminine colour word, %2 the sample&apos;s components: &quot;(170, 85, 255)&quot;.</extracomment>
        <translation>muestra %1 %2</translation>
    </message>
    <message>
        <source>mescla %1 %2</source>
        <extracomment>%1 is a feminine colour word, %2 the mixture&apos;s components: &quot;(0, 0, 0)&quot;.</extracomment>
        <translation>mezcla %1 %2</translation>
    </message>
</context>
<context>
    <name>feminine colour</name>
    <message>
        <source>negra</source>
        <translation>negra</translation>
    </message>
    <message>
        <source>blanca</source>
        <translation>blanca</translation>
    </message>
    <message>
        <source>grisa</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>grisa fosca</source>
        <translation>gris oscura</translation>
    </message>
    <message>
        <source>grisa clara</source>
        <translation>gris clara</translation>
    </message>
    <message>
        <source>vermella</source>
        <translation>roja</translation>
    </message>
    <message>
        <source>verda</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>blava</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>groga</source>
        <translation>amarilla</translation>
    </message>
    <message>
        <source>cian</source>
        <translation>cian</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>granat</source>
        <translation>granate</translation>
    </message>
    <message>
        <source>verda fosca</source>
        <translation>verde oscura</translation>
    </message>
    <message>
        <source>blau marí</source>
        <translation>azul marino</translation>
    </message>
    <message>
        <source>verd oliva</source>
        <translation>verde oliva</translation>
    </message>
    <message>
        <source>verda blavosa</source>
        <translation>verde azulada</translation>
    </message>
    <message>
        <source>morada</source>
        <translation>morada</translation>
    </message>
    <message>
        <source>taronja</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>fúcsia</source>
        <translation>fucsia</translation>
    </message>
    <message>
        <source>verd llima</source>
        <translation>verde lima</translation>
    </message>
    <message>
        <source>verd maragda</source>
        <translation>verde esmeralda</translation>
    </message>
    <message>
        <source>blau cel</source>
        <translation>azul celeste</translation>
    </message>
    <message>
        <source>violeta</source>
        <translation>violeta</translation>
    </message>
    <message>
        <source>rosa</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>verda clara</source>
        <translation>verde clara</translation>
    </message>
    <message>
        <source>blava clara</source>
        <translation>azul clara</translation>
    </message>
    <message>
        <source>groga clara</source>
        <translation>amarilla clara</translation>
    </message>
    <message>
        <source>lila</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>cian clara</source>
        <translation>cian clara</translation>
    </message>
    <message>
        <source>marró</source>
        <translation>marrón</translation>
    </message>
</context>
<context>
    <name>language</name>
    <message>
        <source>català</source>
        <extracomment>The name of the language of this translation, in itself (&quot;English&quot;).</extracomment>
        <translation>español</translation>
    </message>
    <message>
        <source>L&apos;idioma dels textos: %1.</source>
        <translation>El idioma de los textos: %1.</translation>
    </message>
    <message>
        <source>idioma</source>
        <translation>idioma</translation>
    </message>
    <message>
        <source>Idioma desconegut: «%1». Els idiomes són: %2.</source>
        <translation>Idioma desconocido: «%1». Los idiomas son: %2.</translation>
    </message>
</context>
<context>
    <name>masculine colour</name>
    <message>
        <source>negre</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>blanc</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>gris</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>gris fosc</source>
        <translation>gris oscuro</translation>
    </message>
    <message>
        <source>gris clar</source>
        <translation>gris claro</translation>
    </message>
    <message>
        <source>vermell</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>verd</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>blau</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>groc</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>cian</source>
        <translation>cian</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>granat</source>
        <translation>granate</translation>
    </message>
    <message>
        <source>verd fosc</source>
        <translation>verde oscuro</translation>
    </message>
    <message>
        <source>blau marí</source>
        <translation>azul marino</translation>
    </message>
    <message>
        <source>verd oliva</source>
        <translation>verde oliva</translation>
    </message>
    <message>
        <source>verd blavós</source>
        <translation>verde azulado</translation>
    </message>
    <message>
        <source>morat</source>
        <translation>morado</translation>
    </message>
    <message>
        <source>taronja</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>fúcsia</source>
        <translation>fucsia</translation>
    </message>
    <message>
        <source>verd llima</source>
        <translation>verde lima</translation>
    </message>
    <message>
        <source>verd maragda</source>
        <translation>verde esmeralda</translation>
    </message>
    <message>
        <source>blau cel</source>
        <translation>azul celeste</translation>
    </message>
    <message>
        <source>violeta</source>
        <translation>violeta</translation>
    </message>
    <message>
        <source>rosa</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>verd clar</source>
        <translation>verde claro</translation>
    </message>
    <message>
        <source>blau clar</source>
        <translation>azul claro</translation>
    </message>
    <message>
        <source>groc clar</source>
        <translation>amarillo claro</translation>
    </message>
    <message>
        <source>lila</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>cian clar</source>
        <translation>cian claro</translation>
    </message>
    <message>
        <source>marró</source>
        <translation>marrón</translation>
    </message>
</context>
<context>
    <name>page</name>
    <message>
        <source>Prismaria 2 i Mescla additiva de colors</source>
        <translation>Prismaria 2 y Mezcla aditiva de colores</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Dos programes sobre el color</source>
        <translation>Dos programas sobre el color</translation>
    </message>
    <message>
        <source>Trieu un programa. S&apos;obre en aquest navegador; no cal instal·lar res.</source>
        <translation>Elegid un programa. Se abre en este navegador; no hay que instalar nada.</translation>
    </message>
    <message>
        <source>El banc de llum i color: llums, filtres, el paper i el pot de pigments.</source>
        <translation>El banco de luz y color: luces, filtros, el papel y el bote de pigmentos.</translation>
    </message>
    <message>
        <source>Mescla additiva de colors</source>
        <translation>Mezcla aditiva de colores</translation>
    </message>
    <message>
        <source>Igualeu la mostra barrejant vermell, verd i blau: quatre nivells.</source>
        <translation>Igualad la muestra mezclando rojo, verde y azul: cuatro niveles.</translation>
    </message>
    <message>
        <source>Amb el teclat</source>
        <translation>Con el teclado</translation>
    </message>
    <message>
        <source>Tab i Maj+Tab van d&apos;un control a l&apos;altre, i Espai prem el botó que té el focus. Al selector de direcció, la fletxa amunt envia el raig a l&apos;ull i la fletxa avall, cap al paper. Alt+I obre «Informació».</source>
        <extracomment>The keys are the bench&apos;s: Alt and the access key of its second menu.</extracomment>
        <translation>Tab y Mayús+Tab van de un control a otro, y Espacio pulsa el botón que tiene el foco. En el selector de dirección, la flecha arriba envía el rayo al ojo y la flecha abajo, al papel. Alt+I abre «Información».</translation>
    </message>
    <message>
        <source>Tab va de les barres de colors al quadre gran i a la mostra. Les fletxes, Re Pàg i Av Pàg mouen la barra que té el focus, i Inici i Fi la porten als extrems. Espai o Retorn sobre la mostra o sobre el quadre gran és una resposta, com un clic. Alt+E i el número d&apos;un nivell el comencen; Alt+D obre «Dificultat».</source>
        <extracomment>The keys are the exercises&apos;: Alt and the access keys of their two menus.</extracomment>
        <translation>Tab va de las barras de colores al cuadro grande y a la muestra. Las flechas, Re Pág y Av Pág mueven la barra que tiene el foco, e Inicio y Fin la llevan a los extremos. Espacio o Intro sobre la muestra o sobre el cuadro grande es una respuesta, como un clic. Alt+E y el número de un nivel lo empiezan; Alt+D abre «Dificultad».</translation>
    </message>
    <message>
        <source>Cal un navegador recent (Firefox, Chrome, Edge o Safari actuals). La primera vegada el programa es baixa i pot trigar uns segons; després el navegador normalment el guarda i s&apos;obre més de pressa.</source>
        <translation>Hace falta un navegador reciente (Firefox, Chrome, Edge o Safari actuales). La primera vez el programa se descarga y puede tardar unos segundos; después el navegador normalmente lo guarda y se abre más deprisa.</translation>
    </message>
    <message>
        <source>Aquest navegador ja té guardats tots dos programes: ara també s&apos;obren sense xarxa.</source>
        <translation>Este navegador ya tiene guardados los dos programas: ahora también se abren sin red.</translation>
    </message>
    <message>
        <source>Informació per al professorat</source>
        <translation>Información para el profesorado</translation>
    </message>
    <message>
        <source>LLEGIU-ME.txt</source>
        <extracomment>The file for teachers in this language, beside the pages.</extracomment>
        <translation>LEEME.txt</translation>
    </message>
    <message>
        <source>Llicències:</source>
        <translation>Licencias:</translation>
    </message>
    <message>
        <source>dels programes</source>
        <translation>de los programas</translation>
    </message>
    <message>
        <source>de Qt</source>
        <translation>de Qt</translation>
    </message>
    <message>
        <source>de la lletra DejaVu</source>
        <translation>de la letra DejaVu</translation>
    </message>
    <message>
        <source>S&apos;està carregant %1…</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Cargando %1…</translation>
    </message>
    <message>
        <source>S&apos;està preparant %1…</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Preparando %1…</translation>
    </message>
    <message>
        <source>Càrrega del programa</source>
        <translation>Carga del programa</translation>
    </message>
    <message>
        <source>No s&apos;ha pogut obrir %1: cal un navegador recent, amb WebAssembly. (%2)</source>
        <extracomment>%1 is the program&apos;s name, %2 the browser&apos;s own words for what failed.</extracomment>
        <translation>No se ha podido abrir %1: hace falta un navegador reciente, con WebAssembly. (%2)</translation>
    </message>
    <message>
        <source>%1 s&apos;ha tancat. Torneu a carregar la pàgina per tornar-lo a obrir.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>%1 se ha cerrado. Volved a cargar la página para abrirlo de nuevo.</translation>
    </message>
</context>
<context>
    <name>pictures</name>
    <message>
        <source>BUIDA</source>
        <extracomment>On the picture of the button that empties the pot, above &quot;EL POT&quot;.</extracomment>
        <translation>VACÍA</translation>
    </message>
    <message>
        <source>EL POT</source>
        <extracomment>On the picture of the button that empties the pot, below &quot;BUIDA&quot;.</extracomment>
        <translation>EL BOTE</translation>
    </message>
    <message>
        <source>PINTA</source>
        <extracomment>On the picture of the button that paints the sheet with the mixture.</extracomment>
        <translation>PINTA</translation>
    </message>
    <message>
        <source>blanc</source>
        <extracomment>On the white paint&apos;s tin.</extracomment>
        <translation>blanco</translation>
    </message>
    <message>
        <source>blau</source>
        <extracomment>On the blue paint&apos;s tin.</extracomment>
        <translation>azul</translation>
    </message>
    <message>
        <source>cian</source>
        <extracomment>On the cyan paint&apos;s tin.</extracomment>
        <translation>cian</translation>
    </message>
    <message>
        <source>groc</source>
        <extracomment>On the yellow paint&apos;s tin.</extracomment>
        <translation>amarillo</translation>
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
        <translation>negro</translation>
    </message>
    <message>
        <source>verd</source>
        <extracomment>On the green paint&apos;s tin.</extracomment>
        <translation>verde</translation>
    </message>
    <message>
        <source>vermell</source>
        <extracomment>On the red paint&apos;s tin.</extracomment>
        <translation>rojo</translation>
    </message>
</context>
<context>
    <name>toolkit::ViewMenu</name>
    <message>
        <source>&amp;Visualitza</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Amplia</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>&amp;Redueix</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>&amp;Mida original</source>
        <translation>&amp;Tamaño original</translation>
    </message>
    <message>
        <source>Colors amb &amp;paraules</source>
        <translation>Colores con &amp;palabras</translation>
    </message>
</context>
</TS>
