; frame tail until the animation holds, then on to the jump back to idle
        org     $02BE86
        tst.b   124(a4)                 ; 02BE86
        bpl.w   $02BB38                 ; 02BE8A frame tail
