; back to idle
        org     $02BE8E
        jmp     $0001ADE2.l             ; 02BE8E
