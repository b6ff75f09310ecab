; frame tail until the animation holds; then clear bits 5-6 of byte +226 and ask $0147D6
        org     $028D8E
        tst.b   124(a4)                 ; 028D8E
        bpl.w   $02861E                 ; 028D92
        andi.b  #$9F, 226(a4)           ; 028D96
        jsr     $000147D6.l             ; 028D9C
