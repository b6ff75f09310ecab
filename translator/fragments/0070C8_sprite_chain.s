; Sprite chain placement: the horizontal and vertical position blocks of an
; object drawn as a chain of hardware sprites (record at A4, A5 = $108000).
        org     $0070C8
        addq.b  #1, $38B0(a5)           ; 0070C8 count byte of the position lists
        lea     $6060(a5), a1           ; 0070CC unscaled lists
        move.w  24(a4), d0              ; 0070D0
        neg.w   d0                      ; 0070D4 -x
        move.w  d0, 66(a1)              ; 0070D6
        move.w  d0, d1                  ; 0070DA
        lsl.w   #7, d1                  ; 0070DC
        move.w  d1, (a1)                ; 0070DE
        moveq   #0, d7                  ; 0070E0
        cmpi.b  #$FF, 46(a4)            ; 0070E2 full size?
        beq.s   $00714E                 ; 0070E8
        btst    #3, 144(a4)             ; 0070EA fixed widths, no scaling
        bne.s   $007114                 ; 0070F0
        move.w  46(a4), d1              ; 0070F2 position scale
        andi.w  #$FF00, d1              ; 0070F6
        swap    d0                      ; 0070FA
        clr.w   d0                      ; 0070FC
        jsr     $2DF4.w                 ; 0070FE fixed-point scale
        swap    d0                      ; 007102
        move.w  #$FF, d1                ; 007104
        sub.b   46(a4), d1              ; 007108
        lsr.w   #1, d1                  ; 00710C
        add.w   d1, d0                  ; 00710E
        lsr.w   #2, d1                  ; 007110
        add.w   d1, d0                  ; 007112
        add.w   106(a4), d7             ; 007114 scaled list writing
        lsl.w   #7, d7                  ; 007118
        lsl.w   #7, d0                  ; 00711A
        move.w  d0, d1                  ; 00711C
        movea.l $38B2(a5), a0           ; 00711E
        move.w  114(a4), (a0)+          ; 007122
        move.w  120(a4), d0             ; 007126
        move.w  d0, (a0)+               ; 00712A
        movea.l a0, a6                  ; 00712C
        move.l  a6, -(a7)               ; 00712E
        lea     64(a4), a2              ; 007130 width codes
        lea     $007088(pc), a3         ; 007134 width table
        move.w  d0, d3                  ; 007138
        subq.w  #1, d3                  ; 00713A
        moveq   #0, d2                  ; 00713C
        moveq   #0, d4                  ; 00713E
        btst    #3, 144(a4)             ; 007140
        beq.s   $00714C                 ; 007146
        lea     $0070A8(pc), a3         ; 007148 second width table
        bra.s   $00718C                 ; 00714C
        add.w   106(a4), d7             ; 00714E full-size path
        lsl.w   #7, d7                  ; 007152
        lsl.w   #7, d0                  ; 007154
        move.w  d0, d1                  ; 007156
        movea.l $38B2(a5), a0           ; 007158
        move.w  114(a4), (a0)+          ; 00715C
        move.w  120(a4), d0             ; 007160
        move.w  d0, (a0)+               ; 007164
        movea.l a0, a6                  ; 007166
        move.l  a6, -(a7)               ; 007168
        move.w  d0, d3                  ; 00716A
        subq.w  #1, d3                  ; 00716C
        move.w  d1, (a0)+               ; 00716E sprites 16 pixels apart
        addi.w  #$800, d1               ; 007170
        move.w  d1, 2(a1)               ; 007174
        move.w  66(a1), 68(a1)          ; 007178
        addi.w  #16, 68(a1)             ; 00717E
        addq.l  #2, a1                  ; 007184
        dbra    d3, $00716E             ; 007186
        bra.s   $0071E6                 ; 00718A
        move.w  d1, (a0)+               ; 00718C scaled positions
        move.b  (a2,d2.w), d4           ; 00718E
        addq.w  #1, d2                  ; 007192
        andi.w  #$F, d2                 ; 007194
        add.w   d4, d4                  ; 007198
        add.w   (a3,d4.w), d1           ; 00719A
        move.w  (a1), 2(a1)             ; 00719E
        addi.w  #$800, 2(a1)            ; 0071A2
        move.w  66(a1), 68(a1)          ; 0071A8
        addi.w  #16, 68(a1)             ; 0071AE
        addq.l  #2, a1                  ; 0071B4
        dbra    d3, $00718C             ; 0071B6
        btst    #5, 144(a4)             ; 0071BA
        bne.s   $0071E6                 ; 0071C0
        move.w  24(a4), d6              ; 0071C2 wrap-round count
        andi.w  #$1F0, d6               ; 0071C6
        lsr.w   #4, d6                  ; 0071CA
        beq.s   $0071E6                 ; 0071CC
        subq.w  #1, d6                  ; 0071CE
        move.w  d1, (a6)+               ; 0071D0 wrap-round positions
        move.b  (a2,d2.w), d4           ; 0071D2
        addq.w  #1, d2                  ; 0071D6
        andi.w  #$F, d2                 ; 0071D8
        add.w   d4, d4                  ; 0071DC
        add.w   (a3,d4.w), d1           ; 0071DE
        dbra    d6, $0071D0             ; 0071E2
        move.w  d0, d3                  ; 0071E6 common tail
        subq.w  #1, d3                  ; 0071E8
        movea.l (a7)+, a1               ; 0071EA
        add.w   d7, (a1)+               ; 0071EC horizontal offset
        dbra    d3, $0071EC             ; 0071EE
        move.w  116(a4), (a0)+          ; 0071F2 vertical block
        move.w  d0, (a0)+               ; 0071F6
        move.w  d0, d7                  ; 0071F8
        move.w  28(a4), d0              ; 0071FA
        sub.w   32(a4), d0              ; 0071FE
        move.b  47(a4), d1              ; 007202
        lsl.w   #8, d1                  ; 007206
        cmpi.w  #$FF00, d1              ; 007208
        bcc.s   $007224                 ; 00720C
        mulu.w  d1, d0                  ; 00720E vertical scale
        swap    d0                      ; 007210
        move.w  #$FF, d1                ; 007212
        sub.b   47(a4), d1              ; 007216
        add.w   d1, d0                  ; 00721A
        lsr.w   #1, d1                  ; 00721C
        add.w   d1, d0                  ; 00721E
        lsr.w   #3, d1                  ; 007220
        add.w   d1, d0                  ; 007222
        add.w   108(a4), d0             ; 007224
        add.w   $6838(a5), d0           ; 007228
        subi.w  #16, d0                 ; 00722C
        lsl.w   #7, d0                  ; 007230
        move.w  d0, d1                  ; 007232
        move.w  d7, d0                  ; 007234
        btst    #5, 144(a4)             ; 007236
        bne.w   $0072B2                 ; 00723C pixel-test variant
        lea     $6060(a5), a1           ; 007240
        lea     224(a4), a3             ; 007244 row offsets
        moveq   #0, d4                  ; 007248
        tst.b   $2785(a5)               ; 00724A all chains without base bits?
        bmi.s   $00725E                 ; 00724E
        btst    #0, 144(a4)             ; 007250
        bne.s   $00725E                 ; 007256
        move.w  96(a4), d4              ; 007258 base bits
        or.w    d1, d4                  ; 00725C
        move.w  (a1)+, d2               ; 00725E first sprite
        move.b  (a3)+, d3               ; 007260
        addi.w  #$780, d2               ; 007262
        cmpi.w  #$A200, d2              ; 007266
        bhi.s   $007276                 ; 00726A
        ext.w   d3                      ; 00726C
        lsl.w   #7, d3                  ; 00726E
        add.w   d4, d3                  ; 007270
        move.w  d3, (a0)+               ; 007272
        bra.s   $007278                 ; 007274
        move.w  d1, (a0)+               ; 007276 off screen
        subq.w  #2, d0                  ; 007278
        swap    d2                      ; 00727A chain bit
        move.b  144(a4), d2             ; 00727C
        andi.w  #$40, d2                ; 007280
        or.w    d2, d1                  ; 007284
        or.w    d2, d4                  ; 007286
        swap    d2                      ; 007288
        move.w  (a1)+, d2               ; 00728A other sprites
        move.b  (a3)+, d3               ; 00728C
        addi.w  #$780, d2               ; 00728E
        cmpi.w  #$A200, d2              ; 007292
        bhi.s   $0072A6                 ; 007296
        ext.w   d3                      ; 007298
        lsl.w   #7, d3                  ; 00729A
        add.w   d4, d3                  ; 00729C
        move.w  d3, (a0)+               ; 00729E
        dbra    d0, $00728A             ; 0072A0 after a visible sprite
        bra.s   $0072AC                 ; 0072A4
        move.w  d1, (a0)+               ; 0072A6 off screen
        dbra    d0, $00728A             ; 0072A8 after an off-screen sprite
        move.l  a0, $38B2(a5)           ; 0072AC
        rts                             ; 0072B0
        lea     $60A2(a5), a1           ; 0072B2 pixel-test variant
        lea     224(a4), a3             ; 0072B6
        moveq   #0, d4                  ; 0072BA
        tst.b   $2785(a5)               ; 0072BC
        bmi.s   $0072D0                 ; 0072C0
        btst    #0, 144(a4)             ; 0072C2
        bne.s   $0072D0                 ; 0072C8
        move.w  96(a4), d4              ; 0072CA
        or.w    d1, d4                  ; 0072CE
        move.w  (a1)+, d2               ; 0072D0 first sprite
        add.w   106(a4), d2             ; 0072D2
        move.b  (a3)+, d3               ; 0072D6
        addi.w  #15, d2                 ; 0072D8
        cmpi.w  #$144, d2               ; 0072DC
        bhi.s   $0072EC                 ; 0072E0
        ext.w   d3                      ; 0072E2
        lsl.w   #7, d3                  ; 0072E4
        add.w   d4, d3                  ; 0072E6
        move.w  d3, (a0)+               ; 0072E8
        bra.s   $0072EE                 ; 0072EA
        move.w  d1, (a0)+               ; 0072EC
        subq.w  #2, d0                  ; 0072EE
        swap    d2                      ; 0072F0
        move.b  144(a4), d2             ; 0072F2
        andi.w  #$40, d2                ; 0072F6
        or.w    d2, d1                  ; 0072FA
        or.w    d2, d4                  ; 0072FC
        swap    d2                      ; 0072FE
        move.w  (a1)+, d2               ; 007300 other sprites
        sub.w   106(a4), d2             ; 007302
        move.b  (a3)+, d3               ; 007306
        addi.w  #15, d2                 ; 007308
        cmpi.w  #$144, d2               ; 00730C
        bhi.s   $007320                 ; 007310
        ext.w   d3                      ; 007312
        lsl.w   #7, d3                  ; 007314
        add.w   d4, d3                  ; 007316
        move.w  d3, (a0)+               ; 007318
        dbra    d0, $007300             ; 00731A after a visible sprite
        bra.s   $007326                 ; 00731E
        move.w  d1, (a0)+               ; 007320 off screen
        dbra    d0, $007300             ; 007322 after an off-screen sprite
        move.l  a0, $38B2(a5)           ; 007326
        rts                             ; 00732A
