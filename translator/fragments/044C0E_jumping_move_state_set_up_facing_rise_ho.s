; jumping move state: set-up, facing, rise, hold, random or held launch along a speed vector, landing
        org     $044C0C
        filler  2                       ; 044C0C
        jsr     $0001A756.l             ; 044C0E
        move.b  (a6), d0                ; 044C14
        or.b    d0, 121(a3)             ; 044C16
        move.b  121(a3), 420(a4)        ; 044C1A
        move.w  #$0347, d0              ; 044C20
        jsr     $6AA8.w                 ; 044C24
        move.b  #1, 442(a4)             ; 044C28
        move.w  #$0347, 444(a4)         ; 044C2E
        move.b  #$11, 440(a4)           ; 044C34
        move.b  #4, 264(a4)             ; 044C3A
        move.b  #$1C, 239(a4)           ; 044C40
        move.w  #$0087, 246(a4)         ; 044C46
        move.w  #$0087, 210(a4)         ; 044C4C
        move.w  #$0088, 212(a4)         ; 044C52
        move.w  #$0094, $D6(a4)         ; 044C58
        move.w  #$008A, 216(a4)         ; 044C5E
        move.w  #$0089, 194(a4)         ; 044C64
        move.w  #$000E, 196(a4)         ; 044C6A
        move.b  #$12, 203(a4)           ; 044C70
        move.b  #2, 204(a4)             ; 044C76
        btst    #5, 420(a4)             ; 044C7C
        bne.w   $044C98                 ; 044C82
        move.b  #7, 264(a4)             ; 044C86
        move.b  #$1D, 239(a4)           ; 044C8C
        move.w  #$008F, $D6(a4)         ; 044C92
        move.l  #$00090000, 198(a4)     ; 044C98
        move.b  420(a4), d0             ; 044CA0
        andi.b  #$A0, d0                ; 044CA4
        move.b  d0, 202(a4)             ; 044CA8
        jsr     $00012CB0.l             ; 044CAC
        jsr     $00013B0E.l             ; 044CB2
        beq.w   $044CD0                 ; 044CB8
        btst    #3, 420(a4)             ; 044CBC
        beq.w   $044CE0                 ; 044CC2
        eori.b  #1, 49(a4)              ; 044CC6
        bra.w   $044CE0                 ; 044CCC
        btst    #2, 420(a4)             ; 044CD0
        beq.w   $044CE0                 ; 044CD6
        eori.b  #1, 49(a4)              ; 044CDA
        move.w  #$05AB, d0              ; 044CE0
        jsr     $6AA8.w                 ; 044CE4
        move.w  210(a4), 114(a4)        ; 044CE8
        move.w  #$FFFF, 120(a4)         ; 044CEE
        jsr     $4D50.l                 ; 044CF4
        move.l  #$00080000, 80(a4)      ; 044CFA
        btst    #0, 49(a4)              ; 044D02
        beq.w   $044D10                 ; 044D08
        neg.l   80(a4)                  ; 044D0C
        move.l  #$00078000, 88(a4)      ; 044D10
        move.l  #$00005000, 92(a4)      ; 044D18
        move.l  #$00044D26, (a4)        ; 044D20
        move.b  (a6), d0                ; 044D26
        and.b   d0, 202(a4)             ; 044D28
        move.l  80(a4), d0              ; 044D2C
        add.l   d0, 24(a4)              ; 044D30
        jsr     $00012966.l             ; 044D34
        bmi.w   $044D4C                 ; 044D3A
        jsr     $00002F34.l             ; 044D3E
        beq.w   $044EBE                 ; 044D44
        bra.w   $0448C2                 ; 044D48
        move.l  #$00044D52, (a4)        ; 044D4C
        move.b  (a6), d0                ; 044D52
        and.b   d0, 202(a4)             ; 044D54
        move.l  80(a4), d0              ; 044D58
        add.l   d0, 24(a4)              ; 044D5C
        tst.b   124(a4)                 ; 044D60
        bmi.w   $044D76                 ; 044D64
        jsr     $00002F34.l             ; 044D68
        beq.w   $044EBE                 ; 044D6E
        bra.w   $0448C2                 ; 044D72
        move.w  #$05AB, d0              ; 044D76
        jsr     $6AA8.w                 ; 044D7A
        move.w  212(a4), 114(a4)        ; 044D7E
        jsr     $4D50.l                 ; 044D84
        move.l  #$00044D90, (a4)        ; 044D8A
        move.b  (a6), d0                ; 044D90
        and.b   d0, 202(a4)             ; 044D92
        tst.b   124(a4)                 ; 044D96
        bpl.w   $0448C2                 ; 044D9A
        tst.b   368(a4)                 ; 044D9E
        bpl.w   $044DBC                 ; 044DA2
        btst    #5, 420(a4)             ; 044DA6
        bne.w   $044DBC                 ; 044DAC
        jsr     $00002B2C.l             ; 044DB0
        andi.b  #3, d0                  ; 044DB6
        beq.s   $044DC4                 ; 044DBA
        tst.b   202(a4)                 ; 044DBC
        beq.w   $044EA2                 ; 044DC0
        move.l  #$00800060, d1          ; 044DC4
        btst    #0, 49(a4)              ; 044DCA
        beq.w   $044DD6                 ; 044DD0
        moveq   #$20, d1                ; 044DD4
        move.w  #$00C6, 246(a4)         ; 044DD6
        btst    #5, 420(a4)             ; 044DDC
        bne.w   $044DEE                 ; 044DE2
        move.w  #$00C8, 246(a4)         ; 044DE6
        swap    d1                      ; 044DEC
        move.l  198(a4), d0             ; 044DEE
        jsr     $00002DB6.l             ; 044DF2
        move.l  d4, 80(a4)              ; 044DF8
        move.l  d5, 88(a4)              ; 044DFC
        clr.l   92(a4)                  ; 044E00
        andi.b  #$7F, 225(a4)           ; 044E04
        move.w  $D6(a4), 114(a4)        ; 044E0A
        jsr     $4D50.l                 ; 044E10
        move.l  #$00044E1C, (a4)        ; 044E16
        tst.b   225(a4)                 ; 044E1C
        bpl.w   $044E30                 ; 044E20
        ori.b   #$80, 226(a4)           ; 044E24
        move.l  #$00044E30, (a4)        ; 044E2A
        jsr     $00017950.l             ; 044E30
        beq.w   $044E44                 ; 044E36
        bsr.w   $044EF0                 ; 044E3A
        nop                             ; 044E3E
        bra.w   $0452F2                 ; 044E40
        btst    #5, 420(a4)             ; 044E44
        bne.w   $044E86                 ; 044E4A
        move.l  80(a4), d0              ; 044E4E
        add.l   d0, 24(a4)              ; 044E52
        jsr     $00002F34.l             ; 044E56
        subq.b  #1, 203(a4)             ; 044E5C
        bpl.w   $0448C2                 ; 044E60
        move.l  #$00009000, 92(a4)      ; 044E64
        move.l  #$00044E72, (a4)        ; 044E6C
        jsr     $00017950.l             ; 044E72
