#!/usr/bin/env python3
"""Writes the account-centre dialog's template res/UI/KBPass.prefab: one
980 x 1000 panel in the middle, fitting both presets, with its five pages
(hidden until the dialog shows one) and the shared close button."""
import pathlib, sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from prefab_nodes import *  # noqa: E402,F403

UI = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "res") / "UI"
LIMIT = 20  # above both patterns' 16, so a long entry is told apart


def title(key):
    return node("Title", rect([760, 90], [0, 420]), text(52, GOLD, 28, key))


def caption(name, key, y):
    return node(name, rect([760, 56], [0, y]), text(34, [0.8, 0.84, 0.9, 1], 20, key, alignment=3))


def page(name, id, children):
    return node(name, stretch(), [], children, id=id, active=False)


def login():
    return page("Login", "login", [
        title("KBPass_Login_Title"),
        caption("UserNameCaption", "KBPass_Login_UserName_UserNameInit", 300),
        input_field("UserName", [760, 110], [0, 220], "loginName", LIMIT),
        caption("PasswordCaption", "KBPass_Login_Password_PasswordInit", 120),
        input_field("Password", [760, 110], [0, 40], "loginPassword", LIMIT, masked=True),
        button("LoginButton", [370, 120], [-195, -130], "KBPass_Login_LoginButton_Text", "login"),
        button("QuickLoginButton", [370, 120], [195, -130], "KBPass_Login_QuickLoginButton_Text", "quick", GREY),
        node("FindPasswordButton", rect([370, 90], [-195, -290]), [], [
            button("Button", [370, 90], [0, 0], "KBPass_Login_FindPasswordButton", "findPassword", GREY, text_size=36)],
             id="findPasswordButton"),
        button("RegisterButton", [370, 90], [195, -290], "KBPass_Login_RegisterButton_Text", "toRegister", GREY,
               text_size=36)])


def register():
    return page("Register", "register", [
        title("KBPass_Register_Title"),
        caption("UserNameCaption", "KBPass_Register_UserName_UserNameInit", 320),
        input_field("UserName", [760, 100], [0, 245], "regName", LIMIT),
        caption("PasswordCaption", "KBPass_Register_Password_PasswordInit", 170),
        input_field("Password", [760, 100], [0, 95], "regPassword", LIMIT, masked=True),
        caption("CheckCaption", "KBPass_Register_Check_PasswordInit", 20),
        input_field("Check", [760, 100], [0, -55], "regCheck", LIMIT, masked=True),
        button("BackButton", [370, 120], [-195, -200], "KBPass_Register_Back_Text", "toLogin", GREY),
        button("RegisterButton", [370, 120], [195, -200], "KBPass_Register_RegisterButton_Text", "register"),
        node("AgreementTip", rect([860, 80], [0, -330]), [], [
            button("Button", [860, 80], [0, 0], "KBPass_Register_UserAgreement", "userAgreement", PANEL,
                   text_size=32)], id="agreementTip")])


def bind_card():
    return page("BindCard", "bindCard", [
        title("KBPass_BindCard_Title"),
        node("Hint", rect([840, 110], [0, 310]), text(34, WHITE, 20, "KBPass_BindCard_Tip")),
        caption("NameCaption", "KBPass_BindCard_Name_Text", 215),
        input_field("CardName", [760, 110], [0, 135], "cardName", 20),
        caption("IDCaption", "KBPass_BindCard_ID_Text", 35),
        input_field("CardID", [760, 110], [0, -45], "cardID", 18),
        button("BindButton", [420, 120], [0, -230], "KBPass_BindCard_Button_Text", "bind")])


def find_password():
    return page("FindPassword", "findPassword", [
        node("Tip", rect([840, 110], [0, 400]), text(38, WHITE, 20, "KBPass_FindPassword_Tip")),
        node("QRCode", rect([560, 560], [0, 40]),
             [{"type": "Engine.RawImage", "id": "qr", "settings": {"raycastTarget": False}}]),
        button("BackButton", [370, 110], [0, -320], "KBPass_FindPassword_Back_Text", "findBack", GREY)])


def agreement():
    return page("UserAgreement", "agreement", [
        title("KBPass_Agreement_Title"),
        node("Content", rect([860, 470], [0, 110]),
             text(34, WHITE, 18, "KBPass_Agreement_Content", alignment=0)),
        button("ReadButton", [600, 90], [0, -190], "KBPass_Agreement_Read_Text", "read", PANEL, text_size=34),
        button("DisagreeButton", [370, 120], [-195, -320], "KBPass_Agreement_Disagree_Text", "disagree", GREY),
        button("AgreeButton", [370, 120], [195, -320], "KBPass_Agreement_Agree_Text", "agree")])


def ref(kind, id):
    return {kind: id}


def kbpass():
    fields = {
        "goUserAgreement": ref("object", "agreement"), "goLogin": ref("object", "login"),
        "goRegister": ref("object", "register"), "goFindPassword": ref("object", "findPassword"),
        "goBindCard": ref("object", "bindCard"), "goFindPasswordButton": ref("object", "findPasswordButton"),
        "goArgeementTip": ref("object", "agreementTip"),
        "inpLoginUserName": ref("component", "loginName"), "inpLoginPassword": ref("component", "loginPassword"),
        "inpRegisterUserName": ref("component", "regName"), "inpRegisterPassword": ref("component", "regPassword"),
        "inpRegisterCheck": ref("component", "regCheck"), "inpCardName": ref("component", "cardName"),
        "inpCardID": ref("component", "cardID"), "imgQRCode": ref("component", "qr"),
        "txtTip": ref("component", "tip"),
    }
    for field, id in [("btnLogin", "login"), ("btnQuickLogin", "quick"), ("btnToRegister", "toRegister"),
                      ("btnFindPassword", "findPassword"), ("btnRegister", "register"), ("btnToLogin", "toLogin"),
                      ("btnUserAgreement", "userAgreement"), ("btnBindCard", "bind"),
                      ("btnFindPasswordBack", "findBack"), ("btnReadAgreement", "read"), ("btnAgree", "agree"),
                      ("btnDisagree", "disagree"), ("btnClose", "close")]:
        fields[field] = ref("component", id)
    return node("KBPass", rect([980, 1000]), [{"type": "OriUI.KBPassUI", "settings": fields}], [
        node("BG", stretch(), [image(PANEL, True)]),
        login(), register(), bind_card(), find_password(), agreement(),
        button("Close", [96, 96], [430, 440], None, "close", GREY, "×", 56),
        node("Tip", rect([920, 50], [0, -465]), text(28, [0.8, 0.84, 0.9, 1], 16, id="tip"))])


write(UI, "KBPass", kbpass())
