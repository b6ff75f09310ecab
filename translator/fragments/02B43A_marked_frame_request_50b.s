; marked frame: request $050B
        org     $02B43A
        tst.b   125(a4)                 ; 02B43A
        bpl.w   $02B47E                 ; 02B43E
        move.w  #$50B, d0               ; 02B442
        jsr     $6AA8.w                 ; 02B446
