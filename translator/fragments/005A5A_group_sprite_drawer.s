; group sprite drawer: per part of the frame data whose mask bit is set (the
; last part always) four one-tile sprites mirrored around the part's centre,
; their x words to VRAM and their y words to the list at A2, full size; then
; the centre sprite with tile 3
        org     $005A5A
        tst.w   d4                      ; 005A5A
        bne.s   $005A6E                 ; 005A5C
        move.w  #$FF00, d3              ; 005A5E
        cmpi.b  #$FF, (a6)+             ; 005A62
        beq.s   $005A6C                 ; 005A66
        move.w  #$F700, d3              ; 005A68
        bra.s   $005A8E                 ; 005A6C
        ror.b   #1, d7                  ; 005A6E
        bcs.w   $005A7A                 ; 005A70
        addq.l  #5, a6                  ; 005A74
        subq.w  #1, d4                  ; 005A76
        bra.s   $005A5A                 ; 005A78
        addq.w  #1, a6                  ; 005A7A
        clr.w   d3                      ; 005A7C
        move.b  -1(a6), d3              ; 005A7E
        lea     $00005F5A.l, a0         ; 005A82
        add.w   d3, d3                  ; 005A88
        move.w  0(a0,d3.w), d3          ; 005A8A
        move.w  d6, $3C0000.l           ; 005A8E
        move.w  #2, $3C0002.l           ; 005A94
        move.b  #0, d3                  ; 005A9C
        move.w  d3, $3C0002.l           ; 005AA0
        addi.w  #$40, d6                ; 005AA6
        move.w  d6, $3C0000.l           ; 005AAA
        move.w  #2, $3C0002.l           ; 005AB0
        move.b  #1, d3                  ; 005AB8
        move.w  d3, $3C0002.l           ; 005ABC
        addi.w  #$40, d6                ; 005AC2
        move.w  d6, $3C0000.l           ; 005AC6
        move.w  #2, $3C0002.l           ; 005ACC
        move.b  #3, d3                  ; 005AD4
        move.w  d3, $3C0002.l           ; 005AD8
        addi.w  #$40, d6                ; 005ADE
        move.w  d6, $3C0000.l           ; 005AE2
        move.w  #2, $3C0002.l           ; 005AE8
        move.b  #2, d3                  ; 005AF0
        move.w  d3, $3C0002.l           ; 005AF4
        addi.w  #$40, d6                ; 005AFA
        move.w  36(a4), d0              ; 005AFE
        move.b  (a6)+, d1               ; 005B02
        ext.w   d1                      ; 005B04
        btst    #0, 49(a4)              ; 005B06
        beq.s   $005B10                 ; 005B0C
        neg.w   d1                      ; 005B0E
        add.w   d1, d0                  ; 005B10
        move.w  38(a4), d2              ; 005B12
        move.b  (a6)+, d3               ; 005B16
        ext.w   d3                      ; 005B18
        add.w   d3, d2                  ; 005B1A
        neg.w   d2                      ; 005B1C
        btst    #1, 49(a4)              ; 005B1E
        beq.s   $005B28                 ; 005B24
        neg.w   d2                      ; 005B26
        move.w  #$8400, d1              ; 005B28
        add.w   d5, d1                  ; 005B2C
        move.w  d1, $3C0000.l           ; 005B2E
        moveq   #0, d3                  ; 005B34
        move.b  (a6), d3                ; 005B36
        move.w  d0, d1                  ; 005B38
        sub.w   d3, d1                  ; 005B3A
        lsl.w   #7, d1                  ; 005B3C
        move.w  d1, $3C0002.l           ; 005B3E
        moveq   #0, d3                  ; 005B44
        move.b  (a6), d3                ; 005B46
        add.w   d0, d3                  ; 005B48
        subi.w  #16, d3                 ; 005B4A
        lsl.w   #7, d3                  ; 005B4E
        move.w  d3, $3C0002.l           ; 005B50
        moveq   #0, d3                  ; 005B56
        move.b  (a6), d3                ; 005B58
        add.w   d0, d3                  ; 005B5A
        subi.w  #16, d3                 ; 005B5C
        lsl.w   #7, d3                  ; 005B60
        move.w  d3, $3C0002.l           ; 005B62
        moveq   #0, d3                  ; 005B68
        move.b  (a6)+, d3               ; 005B6A
        move.w  d0, d1                  ; 005B6C
        sub.w   d3, d1                  ; 005B6E
        lsl.w   #7, d1                  ; 005B70
        move.w  d1, $3C0002.l           ; 005B72
        moveq   #0, d3                  ; 005B78
        move.b  (a6), d3                ; 005B7A
        add.w   d2, d3                  ; 005B7C
        lsl.w   #7, d3                  ; 005B7E
        addi.w  #1, d3                  ; 005B80
        move.w  d3, (a2)+               ; 005B84
        move.w  d3, (a2)+               ; 005B86
        moveq   #0, d3                  ; 005B88
        move.b  (a6)+, d3               ; 005B8A
        move.w  d2, d1                  ; 005B8C
        sub.w   d3, d1                  ; 005B8E
        lsl.w   #7, d1                  ; 005B90
        addi.w  #$0801, d1              ; 005B92
        move.w  d1, (a2)+               ; 005B96
        move.w  d1, (a2)+               ; 005B98
        move.w  d5, d1                  ; 005B9A
        subi.w  #$8000, d1              ; 005B9C
        move.w  d1, $3C0000.l           ; 005BA0
        move.w  #$FFFF, $3C0002.l       ; 005BA6
        move.w  #$FFFF, $3C0002.l       ; 005BAE
        move.w  #$FFFF, $3C0002.l       ; 005BB6
        move.w  #$FFFF, $3C0002.l       ; 005BBE
        addq.w  #4, d5                  ; 005BC6
        addq.w  #4, (a3)                ; 005BC8
        dbra    d4, $005A5A             ; 005BCA
        move.w  #$FFFF, $3C0002.l       ; 005BCE
        move.w  #$8400, d1              ; 005BD6
        add.w   d5, d1                  ; 005BDA
        move.w  d1, $3C0000.l           ; 005BDC
        move.w  36(a4), d1              ; 005BE2
        subq.w  #8, d1                  ; 005BE6
        lsl.w   #7, d1                  ; 005BE8
        move.w  d1, $3C0002.l           ; 005BEA
        move.w  d5, d1                  ; 005BF0
        subi.w  #$7E00, d1              ; 005BF2
        move.w  d1, $3C0000.l           ; 005BF6
        move.w  38(a4), d1              ; 005BFC
        neg.w   d1                      ; 005C00
        lsl.w   #7, d1                  ; 005C02
        addi.w  #$0401, d1              ; 005C04
        move.w  d1, (a2)+               ; 005C08
        move.w  d6, $3C0000.l           ; 005C0A
        move.w  #3, $3C0002.l           ; 005C10
        move.w  #$0700, $3C0002.l       ; 005C18
        addq.w  #1, (a3)                ; 005C20
        rts                             ; 005C22
