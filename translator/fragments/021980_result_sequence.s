; Result sequence: the result booked into the side blocks, the fix layer
; cleared, the next step chosen by the side comparisons, the two result
; records (each pointing at the other) and the closing record spawned.
        org     $021980
        bsr.w   $0203AA                 ; 021980
        bsr.s   $021958                 ; 021984 side comparison
        cmpi.b  #2, d0                  ; 021986
        beq.s   $0219B6                 ; 02198A
        jsr     $01FA02.l               ; 02198C
        move.w  312(a0), d0             ; 021992
        cmpi.w  #103, d0                ; 021996
        bne.s   $0219A6                 ; 02199A
        bset    #6, $283A(a5)           ; 02199C side_flags_a
        clr.w   $5D4(a5)                ; 0219A2 countdown_timer
        addq.b  #1, 12(a1)              ; 0219A6
        addq.b  #1, 13(a3)              ; 0219AA
        addq.b  #1, 2(a3)               ; 0219AE
        addq.b  #1, $27ED(a5)           ; 0219B2
        bsr.w   $021D8A                 ; 0219B6
        movem.l d0-d7/a0-a6, -(a7)      ; 0219BA
        jsr     $615E.w                 ; 0219BE fix layer clear
        movem.l (a7)+, d0-d7/a0-a6      ; 0219C2
        move.l  #$00021AEE, (a4)        ; 0219C6
        bsr.s   $021958                 ; 0219CC
        cmpi.b  #2, d0                  ; 0219CE
        beq.s   $0219E6                 ; 0219D2
        jsr     $01FA22.l               ; 0219D4
        tst.w   d0                      ; 0219DA
        beq.s   $0219FC                 ; 0219DC
        btst    #0, $283B(a5)           ; 0219DE side_flags_b
        bne.s   $0219FC                 ; 0219E4
        andi.b  #$FD, $2787(a5)         ; 0219E6 palette_bank_flags
        clr.w   $5930(a5)               ; 0219EC backdrop_colour
        clr.b   194(a4)                 ; 0219F0
        move.l  #$00021B66, (a4)        ; 0219F4
        bra.s   $021A10                 ; 0219FA
        bsr.w   $021D1A                 ; 0219FC
        move.w  #2, 212(a4)             ; 021A00
        move.b  #$FF, 194(a4)           ; 021A06
        clr.b   207(a4)                 ; 021A0C
        bsr.w   $021958                 ; 021A10
        cmpi.b  #2, d0                  ; 021A14
        beq.s   $021A34                 ; 021A18
        jsr     $01FA22.l               ; 021A1A
        tst.w   d0                      ; 021A20
        bne.s   $021A34                 ; 021A22
        cmpi.b  #5, $2842(a5)           ; 021A24 play_mode
        bne.s   $021AAA                 ; 021A2A
        cmpi.b  #10, 1(a3)              ; 021A2C
        beq.s   $021AAA                 ; 021A32
        lea     $0220C4.l, a0           ; 021A34 first result record
        move.w  #$3500, d0              ; 021A3A
        jsr     $002BB8.l               ; 021A3E
        bsr.w   $02138C                 ; 021A44
        move.w  #38, 114(a1)            ; 021A48
        move.b  #92, 58(a1)             ; 021A4E
        clr.b   209(a1)                 ; 021A54
        bset    #4, 59(a1)              ; 021A58
        movea.l a1, a2                  ; 021A5E
        lea     $0220C4.l, a0           ; 021A60 second result record
        move.w  #$3500, d0              ; 021A66
        jsr     $002BB8.l               ; 021A6A
        bsr.w   $02138C                 ; 021A70
        move.w  #39, 114(a1)            ; 021A74
        move.b  #92, 58(a1)             ; 021A7A
        move.b  #1, 209(a1)             ; 021A80
        bset    #4, 59(a1)              ; 021A86
        move.l  a2, 136(a1)             ; 021A8C partners
        move.l  a1, 136(a2)             ; 021A90
        bsr.w   $021958                 ; 021A94
        cmpi.b  #2, d0                  ; 021A98
        beq.s   $021AA4                 ; 021A9C
        move.w  #$FFFF, $278C(a5)       ; 021A9E extra_wait_count
        rts                             ; 021AA4
