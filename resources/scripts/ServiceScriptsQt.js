// Evaluated in every loaded translation page. Types text into the page,
// clicks its translate control and reports the result box to qtHost.

var translatedBoxTimer;
var translatedText = "";
var translatitText = "";

function controlResultBox() {
    translatedBoxTimer = setInterval(checkTranslationBox, 301);
}

function checkTranslationBox() {
    var text = document.getElementById("result_box").innerHTML;
    if (text !== translatedText) {
        translatedText = text;
        qtHost.onTranslationChanged(text);
        checkTransliterationBox();
    }
}

function checkTransliterationBox() {
    var text = document.getElementById("res-translit").innerHTML;
    if (text !== translatitText) {
        translatitText = text;
        qtHost.onTransliterationChanged(text);
    }
}

// A text node: the text is never read as markup.
function addTranslationText(textVar) {
    document.getElementById("source").appendChild(document.createTextNode(textVar));
}

function replaceTranslationText(textVar) {
    document.getElementById("source").innerHTML = textVar;
}

// Empties the result boxes and what was last reported of them, so that the
// next answer is reported even when it equals the one before.
function resetTranslationResult() {
    document.getElementById("result_box").innerHTML = "";
    translatedText = "";
    var translit = document.getElementById("res-translit");
    if (translit)
        translit.innerHTML = "";
    translatitText = "";
}

function clickTranslateText() {
    document.getElementById("gt-submit").click();
}

// The page notices the fed text through the copy handler of its source box.
function triggerClipboardEvent() {
    document.getElementById("source").oncopy();
}

function turnOnInteractive() {
    var link = document.getElementById("gt-otf-switch");
    link.setAttribute("href", "/?eotf=1");
    clickLink(link);
}

function turnOffInteractive() {
    var link = document.getElementById("gt-otf-switch");
    link.setAttribute("href", "/?eotf=0");
    clickLink(link);
}

function clickLink(link) {
    if (link.click) {
        link.click();
        return;
    }
    var event = document.createEvent("MouseEvents");
    event.initMouseEvent("click", true, true, window, 0, 0, 0, 0, 0,
                         false, false, false, false, 0, null);
    if (link.dispatchEvent(event))
        window.location = link.href;
}

function deleteAllCookies() {
    var cookies = document.cookie.split(";");
    for (var i = 0; i < cookies.length; i++) {
        var cookie = cookies[i];
        var eqPos = cookie.indexOf("=");
        var name = eqPos > -1 ? cookie.substr(0, eqPos) : cookie;
        document.cookie = name + "=;" + "expires=Thu, 01-Jan-1970 00:00:01 GMT;" + "path=" + "/;"
            + "domain=" + window.location.hostname + ";" + "secure=;";
    }
}
