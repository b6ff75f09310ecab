; Full size, one off the scene count, handler $05D33A and the animation step.
        org     $05D326
        move.w  #$FFFF, 46(a4)          ; 05D326
        subq.w  #1, $5D2(a5)            ; 05D32C
        move.l  #$0005D33A, (a4)        ; 05D330
        jsr     $4D50.w                 ; 05D336 animation step
