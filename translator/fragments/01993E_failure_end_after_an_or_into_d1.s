; an OR into D1.b, a forward branch on the Z it clears, and the branch back
; to the failure end of the move checks
        org     $01993E
        ori.b   #$E0, d1                ; 01993E
        bne.s   $019946                 ; 019942
        filler  2                       ; 019944
        bra.w   $017A9C                 ; 019946
