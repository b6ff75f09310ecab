; flight: the speed grows by $600 a frame; past x 800 the figure relaunches
        org     $053BB8
        addi.l  #$00000600, 80(a4)      ; 053BB8
        move.l  80(a4), d0              ; 053BC0
        add.l   d0, 24(a4)              ; 053BC4
        cmpi.w  #800, 24(a4)            ; 053BC8
        ble.w   $052AB0                 ; 053BCE
        bra.w   $05399A                 ; 053BD2
