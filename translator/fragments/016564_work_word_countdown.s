; countdown of the work word: the frame tail while it holds, else bit 4 of byte
; +244 cleared and the state flags cleared through $011BEC
        org     $016564
        subq.w  #1, 210(a4)             ; 016564
        bpl.w   $014AB8                 ; 016568
        andi.b  #$EF, 244(a4)           ; 01656C
        bra.w   $0169EE                 ; 016572
