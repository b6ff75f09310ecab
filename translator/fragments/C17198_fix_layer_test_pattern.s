; Fix layer test pattern: tiles 1 to 4 over the whole layer, the border
; columns and rows in palette 1.
        org     $C17198
        move.l  #$0EEE0000, $400002.l   ; C17198
        move.l  #$000E0000, $400022.l   ; C171A2
        addq.b  #1, $AC2(a5)            ; C171AC list lock
        lea     $3C0002.l, a2           ; C171B0 VRAM data
        move.w  #1, 2(a2)               ; C171B6 modulo
        moveq   #1, d1                  ; C171BC
        moveq   #2, d2                  ; C171BE
        moveq   #3, d3                  ; C171C0
        moveq   #4, d4                  ; C171C2
        move.w  #$7000, -2(a2)          ; C171C4
        move.w  #19, d7                 ; C171CA
        move.w  #15, d6                 ; C171CE
        move.w  d1, (a2)                ; C171D2
        nop                             ; C171D4
        move.w  d3, (a2)                ; C171D6
        dbra    d6, $C171D2             ; C171D8
        move.w  #15, d6                 ; C171DC
        move.w  d2, (a2)                ; C171E0
        nop                             ; C171E2
        move.w  d4, (a2)                ; C171E4
        dbra    d6, $C171E0             ; C171E6
        dbra    d7, $C171CE             ; C171EA
        move.w  #$7000, -2(a2)          ; C171EE
        move.w  #95, d7                 ; C171F4
        bsr.w   $C17238                 ; C171F8 columns 0 to 2
        move.w  #$74A0, -2(a2)          ; C171FC
        move.w  #95, d7                 ; C17202
        bsr.w   $C17238                 ; C17206 columns 37 to 39
        move.w  #$7002, -2(a2)          ; C1720A
        move.w  #39, d7                 ; C17210
        move.w  #32, 2(a2)              ; C17214 modulo
        bsr.w   $C17238                 ; C1721A row 2
        move.w  #$701D, -2(a2)          ; C1721E
        move.w  #39, d7                 ; C17224
        bsr.w   $C17238                 ; C17228 row 29
        subq.b  #1, $AC2(a5)            ; C1722C
        move.w  #1, $9D8(a5)            ; C17230
        rts                             ; C17236
