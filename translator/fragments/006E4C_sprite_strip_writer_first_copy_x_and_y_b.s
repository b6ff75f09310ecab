; sprite strip writer, first copy: x and y blocks of a strip into the sprite list
        org     $006E4C
        addq.b  #1, $38B0(a5)           ; 006E4C
        lea     $6060(a5), a1           ; 006E50
        move.w  24(a4), d0              ; 006E54
        neg.w   d0                      ; 006E58
        move.w  d0, 66(a1)              ; 006E5A
        move.w  d0, d1                  ; 006E5E
        lsl.w   #7, d1                  ; 006E60
        move.w  d1, (a1)                ; 006E62
        moveq   #0, d7                  ; 006E64
        cmpi.b  #$FF, 46(a4)            ; 006E66
        beq.s   $006ED2                 ; 006E6C
        btst    #3, 144(a4)             ; 006E6E
        bne.s   $006E98                 ; 006E74
        move.w  46(a4), d1              ; 006E76
        andi.w  #$FF00, d1              ; 006E7A
        swap    d0                      ; 006E7E
        clr.w   d0                      ; 006E80
        jsr     $2DF4.w                 ; 006E82
        swap    d0                      ; 006E86
        move.w  #$FF, d1                ; 006E88
        sub.b   46(a4), d1              ; 006E8C
        lsr.w   #1, d1                  ; 006E90
        add.w   d1, d0                  ; 006E92
        lsr.w   #2, d1                  ; 006E94
        add.w   d1, d0                  ; 006E96
        add.w   106(a4), d7             ; 006E98
        lsl.w   #7, d7                  ; 006E9C
        lsl.w   #7, d0                  ; 006E9E
        move.w  d0, d1                  ; 006EA0
        movea.l $38B2(a5), a0           ; 006EA2
        move.w  114(a4), (a0)+          ; 006EA6
        move.w  120(a4), d0             ; 006EAA
        move.w  d0, (a0)+               ; 006EAE
        movea.l a0, a6                  ; 006EB0
        move.l  a6, -(a7)               ; 006EB2
        lea     64(a4), a2              ; 006EB4
        lea     $007088(pc), a3         ; 006EB8
        move.w  d0, d3                  ; 006EBC
        subq.w  #1, d3                  ; 006EBE
        moveq   #0, d2                  ; 006EC0
        moveq   #0, d4                  ; 006EC2
        btst    #3, 144(a4)             ; 006EC4
        beq.s   $006ED0                 ; 006ECA
        lea     $0070A8(pc), a3         ; 006ECC
        bra.s   $006F10                 ; 006ED0
        add.w   106(a4), d7             ; 006ED2
        lsl.w   #7, d7                  ; 006ED6
        lsl.w   #7, d0                  ; 006ED8
        move.w  d0, d1                  ; 006EDA
        movea.l $38B2(a5), a0           ; 006EDC
        move.w  114(a4), (a0)+          ; 006EE0
        move.w  120(a4), d0             ; 006EE4
        move.w  d0, (a0)+               ; 006EE8
        movea.l a0, a6                  ; 006EEA
        move.l  a6, -(a7)               ; 006EEC
        move.w  d0, d3                  ; 006EEE
        subq.w  #1, d3                  ; 006EF0
        move.w  d1, (a0)+               ; 006EF2
        addi.w  #$800, d1               ; 006EF4
        move.w  d1, 2(a1)               ; 006EF8
        move.w  66(a1), 68(a1)          ; 006EFC
        addi.w  #16, 68(a1)             ; 006F02
        addq.l  #2, a1                  ; 006F08
        dbra    d3, $006EF2             ; 006F0A
        bra.s   $006F6A                 ; 006F0E
        move.w  d1, (a0)+               ; 006F10
        move.b  0(a2,d2.w), d4          ; 006F12
        addq.w  #1, d2                  ; 006F16
        andi.w  #$F, d2                 ; 006F18
        add.w   d4, d4                  ; 006F1C
        add.w   0(a3,d4.w), d1          ; 006F1E
        move.w  (a1), 2(a1)             ; 006F22
        addi.w  #$800, 2(a1)            ; 006F26
        move.w  66(a1), 68(a1)          ; 006F2C
        addi.w  #16, 68(a1)             ; 006F32
        addq.l  #2, a1                  ; 006F38
        dbra    d3, $006F10             ; 006F3A
        btst    #5, 144(a4)             ; 006F3E
        bne.s   $006F6A                 ; 006F44
        move.w  24(a4), d6              ; 006F46
        andi.w  #$1F0, d6               ; 006F4A
        lsr.w   #4, d6                  ; 006F4E
        beq.s   $006F6A                 ; 006F50
        subq.w  #1, d6                  ; 006F52
        move.w  d1, (a6)+               ; 006F54
        move.b  0(a2,d2.w), d4          ; 006F56
        addq.w  #1, d2                  ; 006F5A
        andi.w  #$F, d2                 ; 006F5C
        add.w   d4, d4                  ; 006F60
        add.w   0(a3,d4.w), d1          ; 006F62
        dbra    d6, $006F54             ; 006F66
        move.w  d0, d3                  ; 006F6A
        subq.w  #1, d3                  ; 006F6C
        movea.l (a7)+, a1               ; 006F6E
        add.w   d7, (a1)+               ; 006F70
        dbra    d3, $006F70             ; 006F72
        move.w  116(a4), (a0)+          ; 006F76
        move.w  d0, (a0)+               ; 006F7A
        move.w  d0, d7                  ; 006F7C
        move.w  28(a4), d0              ; 006F7E
        sub.w   32(a4), d0              ; 006F82
        move.b  47(a4), d1              ; 006F86
        lsl.w   #8, d1                  ; 006F8A
        cmpi.w  #$FF00, d1              ; 006F8C
        bcc.s   $006FA8                 ; 006F90
        mulu    d1, d0                  ; 006F92
        swap    d0                      ; 006F94
        move.w  #$FF, d1                ; 006F96
        sub.b   47(a4), d1              ; 006F9A
        add.w   d1, d0                  ; 006F9E
        lsr.w   #1, d1                  ; 006FA0
        add.w   d1, d0                  ; 006FA2
        lsr.w   #3, d1                  ; 006FA4
        add.w   d1, d0                  ; 006FA6
        add.w   108(a4), d0             ; 006FA8
        add.w   $6838(a5), d0           ; 006FAC
        subi.w  #16, d0                 ; 006FB0
        lsl.w   #7, d0                  ; 006FB4
        move.w  d0, d1                  ; 006FB6
        move.w  d7, d0                  ; 006FB8
        btst    #5, 144(a4)             ; 006FBA
        bne.w   $007022                 ; 006FC0
        lea     $6060(a5), a1           ; 006FC4
        moveq   #0, d4                  ; 006FC8
        tst.b   $2785(a5)               ; 006FCA
        bmi.s   $006FDE                 ; 006FCE
        btst    #0, 144(a4)             ; 006FD0
        bne.s   $006FDE                 ; 006FD6
        move.w  96(a4), d4              ; 006FD8
        or.w    d1, d4                  ; 006FDC
        move.w  (a1)+, d2               ; 006FDE
        addi.w  #$780, d2               ; 006FE0
        cmpi.w  #$A200, d2              ; 006FE4
        bhi.s   $006FEE                 ; 006FE8
        move.w  d4, (a0)+               ; 006FEA
        bra.s   $006FF0                 ; 006FEC
        move.w  d1, (a0)+               ; 006FEE
        subq.w  #2, d0                  ; 006FF0
        swap    d2                      ; 006FF2
        move.b  144(a4), d2             ; 006FF4
        andi.w  #$40, d2                ; 006FF8
        or.w    d2, d1                  ; 006FFC
        or.w    d2, d4                  ; 006FFE
        swap    d2                      ; 007000
        move.w  (a1)+, d2               ; 007002
        addi.w  #$780, d2               ; 007004
        cmpi.w  #$A200, d2              ; 007008
        bhi.s   $007016                 ; 00700C
        move.w  d4, (a0)+               ; 00700E
        dbra    d0, $007002             ; 007010
        bra.s   $00701C                 ; 007014
        move.w  d1, (a0)+               ; 007016
        dbra    d0, $007002             ; 007018
        move.l  a0, $38B2(a5)           ; 00701C
        rts                             ; 007020
        lea     $60A2(a5), a1           ; 007022
        moveq   #0, d4                  ; 007026
        tst.b   $2785(a5)               ; 007028
        bmi.s   $00703C                 ; 00702C
        btst    #0, 144(a4)             ; 00702E
        bne.s   $00703C                 ; 007034
        move.w  96(a4), d4              ; 007036
        or.w    d1, d4                  ; 00703A
        move.w  (a1)+, d2               ; 00703C
        add.w   106(a4), d2             ; 00703E
        addi.w  #15, d2                 ; 007042
        cmpi.w  #$144, d2               ; 007046
        bhi.s   $007050                 ; 00704A
        move.w  d4, (a0)+               ; 00704C
        bra.s   $007052                 ; 00704E
        move.w  d1, (a0)+               ; 007050
        subq.w  #2, d0                  ; 007052
        swap    d2                      ; 007054
        move.b  144(a4), d2             ; 007056
        andi.w  #$40, d2                ; 00705A
        or.w    d2, d1                  ; 00705E
        or.w    d2, d4                  ; 007060
        swap    d2                      ; 007062
        move.w  (a1)+, d2               ; 007064
        sub.w   106(a4), d2             ; 007066
        addi.w  #15, d2                 ; 00706A
        cmpi.w  #$144, d2               ; 00706E
        bhi.s   $00707C                 ; 007072
        move.w  d4, (a0)+               ; 007074
        dbra    d0, $007064             ; 007076
        bra.s   $007082                 ; 00707A
        move.w  d1, (a0)+               ; 00707C
        dbra    d0, $007064             ; 00707E
        move.l  a0, $38B2(a5)           ; 007082
        rts                             ; 007086
