; accelerating flyer: right with its acceleration past x 330, then rising past x 800
        org     $053942
        move.l  194(a4), d0             ; 053942
        add.l   80(a4), d0              ; 053946
        move.l  d0, 80(a4)              ; 05394A
        add.l   d0, 24(a4)              ; 05394E
        cmpi.w  #330, 24(a4)            ; 053952
        bls.w   $052AB0                 ; 053958
        move.w  #$00A1, 114(a4)         ; 05395C
        move.l  #$0005396C, (a4)        ; 053962
        clr.l   88(a4)                  ; 053968
        addi.l  #$0F00, 88(a4)          ; 05396C
        move.l  88(a4), d0              ; 053974
        add.l   d0, 32(a4)              ; 053978
        move.l  194(a4), d0             ; 05397C
        add.l   80(a4), d0              ; 053980
        move.l  d0, 80(a4)              ; 053984
        add.l   d0, 24(a4)              ; 053988
        cmpi.w  #800, 24(a4)            ; 05398C
        bls.w   $052AB0                 ; 053992
        bra.w   $053DAE                 ; 053996
