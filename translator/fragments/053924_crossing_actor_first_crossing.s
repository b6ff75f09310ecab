; crossing actor: landed at the left edge, the first crossing in two stages
        org     $053924
        bmi.w   $052AB0                 ; 053924 still in the air
        move.w  #245, 24(a4)            ; 053928
        move.w  #11, 114(a4)            ; 05392E
        move.l  #$00000300, 194(a4)     ; 053934
        move.l  #$00053942, (a4)        ; 05393C
        move.l  194(a4), d0             ; 053942 crossing, first stage
        add.l   80(a4), d0              ; 053946
        move.l  d0, 80(a4)              ; 05394A
        add.l   d0, 24(a4)              ; 05394E
        cmpi.w  #330, 24(a4)            ; 053952
        bls.w   $052AB0                 ; 053958
        move.w  #161, 114(a4)           ; 05395C
        move.l  #$0005396C, (a4)        ; 053962
        clr.l   88(a4)                  ; 053968
        addi.l  #$00000F00, 88(a4)      ; 05396C second stage, rising
        move.l  88(a4), d0              ; 053974
        add.l   d0, 32(a4)              ; 053978
        move.l  194(a4), d0             ; 05397C
        add.l   80(a4), d0              ; 053980
        move.l  d0, 80(a4)              ; 053984
        add.l   d0, 24(a4)              ; 053988
        cmpi.w  #800, 24(a4)            ; 05398C
        bhi.w   $053DAE                 ; 053992
        bra.w   $052AB0                 ; 053996
