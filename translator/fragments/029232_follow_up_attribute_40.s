; the follow-up of the $A0 group: move class 2, points index 4, attribute index 40
        org     $029232
        move.b  #2, 440(a4)             ; 029232
        move.b  #4, 264(a4)             ; 029238
        move.b  #40, 239(a4)            ; 02923E
        jsr     $012CB0.l               ; 029244
