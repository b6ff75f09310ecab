; the facing turned, then back to the jump set-up
        org     $02D5D8
        eori.b  #1, 49(a4)              ; 02D5D8
        bra.w   $02BF18                 ; 02D5DE
