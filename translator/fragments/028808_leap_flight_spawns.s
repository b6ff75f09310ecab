; leap flight, handler $02880E: at a frame event an effect child ($029F1E),
; the first with request $051B; every frame the speed slowed by $DAAA / 65536
        org     $028808
        move.l  #$0002880E, (a4)        ; 028808
        bclr    #7, 125(a4)             ; 02880E
        beq.s   $02885E                 ; 028814
        lea     $029F1E(pc), a0         ; 028816
        move.w  44(a4), d1              ; 02881A
        addq.w  #8, d1                  ; 02881E
        move.w  112(a4), d2             ; 028820
        move.w  194(a4), d3             ; 028824
        tst.w   210(a4)                 ; 028828
        beq.s   $02883C                 ; 02882C
        move.w  196(a4), d3             ; 02882E
        move.w  #0, d5                  ; 028832
        move.w  #0, d6                  ; 028836
        bra.s   $028854                 ; 02883A
        movem.l d0-d1/a0, -(a7)         ; 02883C
        move.w  #$051B, d0              ; 028840
        jsr     $6AA8.w                 ; 028844
        movem.l (a7)+, d0-d1/a0         ; 028848
        move.w  #0, d5                  ; 02884C
        move.w  #0, d6                  ; 028850
        jsr     $0001A7CA.l             ; 028854
        addq.w  #1, 210(a4)             ; 02885A
        move.l  80(a4), d0              ; 02885E
        move.w  #$DAAA, d1              ; 028862
        jsr     $00002DF4.l             ; 028866
