; The word $10FCD8 := 2 when bit 0 of $10FEDD is set.
        org     $C1724C
        btst    #0, $BDD(a5)            ; C1724C
        beq.s   done                    ; C17252
        move.w  #2, $9D8(a5)            ; C17254
done:
        rts                             ; C1725A
