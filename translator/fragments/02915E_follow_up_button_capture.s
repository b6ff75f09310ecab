; follow-up choice: newly pressed buttons of the $A0 group give obj_var_c = 2, of the $50 group 1,
; and install the handler $029184 (the store itself); at the hold the computer side draws the
; choice at random, then attributes 39 or 40 or the next animation obj_var_b
        org     $02915E
        move.b  1(a6), d1               ; 02915E
        move.b  d1, d0                  ; 029162
        andi.b  #$A0, d0                ; 029164
        bne.w   $02917E                 ; 029168 its offset word reads as ORI.B #1,(A4) from $02916A
        andi.b  #$50, d1                ; 02916C
        beq.w   $02918A                 ; 029170
        move.w  #1, 214(a4)             ; 029174
        bra.s   $029184                 ; 02917A
        filler  2                       ; 02917C
        move.w  #2, 214(a4)             ; 02917E
        move.l  #$00029184, (a4)        ; 029184
        tst.b   124(a4)                 ; 02918A
        bpl.w   $02861E                 ; 02918E
        tst.b   368(a4)                 ; 029192
        bpl.w   $0291BA                 ; 029196
        moveq   #2, d1                  ; 02919A
        jsr     $002B2C.l               ; 02919C
        andi.b  #7, d0                  ; 0291A2
        beq.w   $0291B6                 ; 0291A6
        moveq   #1, d1                  ; 0291AA
        btst    #0, d0                  ; 0291AC
        beq.w   $0291B6                 ; 0291B0
        moveq   #0, d1                  ; 0291B4
        move.w  d1, 214(a4)             ; 0291B6
        cmpi.w  #1, 214(a4)             ; 0291BA
        beq.w   $0291EE                 ; 0291C0
        cmpi.w  #2, 214(a4)             ; 0291C4
        beq.w   $029232                 ; 0291CA
        move.w  212(a4), 114(a4)        ; 0291CE
        jsr     $004D50.l               ; 0291D4
        move.l  #$000291E0, (a4)        ; 0291DA
        tst.b   124(a4)                 ; 0291E0
        bpl.w   $02861E                 ; 0291E4
        jmp     $01ADE2.l               ; 0291E8
        move.b  #4, 264(a4)             ; 0291EE
        move.b  #39, 239(a4)            ; 0291F4
        jsr     $012CB0.l               ; 0291FA
