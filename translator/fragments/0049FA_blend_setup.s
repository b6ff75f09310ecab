; Palette blend set-up, entered two bytes before the load of the banked
; palette base: the words decode as ORI.W and ORI.B through A2 and A0.
        org     $0049F8
        filler  2                       ; 0049F8 the fragment starts at 0049FA
        .word   $005A, $4DF9            ; 0049FA ori.w #$4DF9,(a2)+
        .word   $0020, $0002            ; 0049FE ori.b #2,-(a0)
        moveq   #0, d0                  ; 004A02
        move.w  (a0)+, d0               ; 004A04 first palette number
        lsl.l   #5, d0                  ; 004A06
        adda.l  d0, a6                  ; 004A08
        move.w  (a6)+, (a2)             ; 004A0A
        move.l  a6, $6008(a5)           ; 004A0C
        lea     $200002.l, a6           ; 004A10 banked palette records
        moveq   #0, d0                  ; 004A16
        move.w  (a1)+, d0               ; 004A18 second palette number
        lsl.l   #5, d0                  ; 004A1A
        adda.l  d0, a6                  ; 004A1C
        move.w  (a6)+, (a3)             ; 004A1E
        move.l  a6, $600C(a5)           ; 004A20
        addq.l  #3, a2                  ; 004A24
        addq.l  #3, a3                  ; 004A26
        moveq   #14, d6                 ; 004A28 15 colours
        movea.l $6008(a5), a6           ; 004A2A
        move.b  (a6), d4                ; 004A2E
        move.w  (a6)+, d3               ; 004A30 first colour
        bsr.w   $0044EC                 ; 004A32 colour split
