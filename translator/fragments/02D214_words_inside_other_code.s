; words inside other code decoded from $02D214 on, then the turn towards the opponent
        org     $02D214
        .word   $45B2, $4EB9            ; 02D214 chk.w -71(a2,d4.l),d2 (the words of the two calls that end at $02D21C)
        .word   $0001, $4856            ; 02D218 ori.b #$56,d1
        movea.l 182(a4), a1            ; 02D21C
        btst    #0, 228(a1)            ; 02D220
        bne.w   $02C7A4                ; 02D226
        eori.b  #1, 49(a4)             ; 02D22A
        bra.w   $02BF18                ; 02D230
