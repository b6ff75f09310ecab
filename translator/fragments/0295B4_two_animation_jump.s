; jumping move in two animations: at the hold either the second animation
; (variant from +212, then back to idle at its hold) or the jump set-up with
; the attribute look-up, the speeds by facing and the first jump animation
        org     $0295B4
        tst.b   124(a4)                 ; 0295B4
        bpl.w   $02861E                 ; 0295B8 frame tail
        tst.w   214(a4)                 ; 0295BC
        bne.w   $0295E4                 ; 0295C0
        move.w  212(a4), 114(a4)        ; 0295C4
        jsr     $00004D50.l             ; 0295CA
        move.l  #$000295D6, (a4)        ; 0295D0
        tst.b   124(a4)                 ; 0295D6
        bpl.w   $02861E                 ; 0295DA frame tail
        jmp     $0001ADE2.l             ; 0295DE
        move.b  #46, 239(a4)            ; 0295E4
        jsr     $00012CB0.l             ; 0295EA
        move.w  #121, 246(a4)           ; 0295F0
        andi.b  #$7F, 226(a4)           ; 0295F6
        move.w  #173, 210(a4)           ; 0295FC
        move.w  #173, 210(a4)           ; 029602
        move.w  #174, 212(a4)           ; 029608
        move.w  #175, 214(a4)           ; 02960E
        move.l  #$00050000, 80(a4)      ; 029614
        move.l  #$00060000, 88(a4)      ; 02961C
        move.l  #$00006D00, 92(a4)      ; 029624
        btst    #0, 49(a4)              ; 02962C
        bne.w   $02963A                 ; 029632
        neg.l   80(a4)                  ; 029636
        move.w  210(a4), 114(a4)        ; 02963A
        move.w  #$FFFF, 120(a4)         ; 029640
        jsr     $00004D50.l             ; 029646
        move.l  #$00029652, (a4)        ; 02964C
        tst.b   124(a4)                 ; 029652
        bpl.w   $02861E                 ; 029656 frame tail
        move.w  212(a4), 114(a4)        ; 02965A
        jsr     $00004D50.l             ; 029660
