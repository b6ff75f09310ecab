; Blanks the columns that a shrunk sprite no longer covers.
        org     $0059B0
        filler  2                       ; 0059B0 the fragment starts at 0059B2
        cmpi.b  #$FF, $604A(a5)         ; 0059B2 full size?
        beq.s   done                    ; 0059B8
        move.w  $602C(a5), d0           ; 0059BA
blank_column:
        move.w  $6032(a5), -2(a3)       ; 0059BE
        addi.w  #$40, $6032(a5)         ; 0059C4
        moveq   #0, d2                  ; 0059CA
        move.b  $6027(a5), d2           ; 0059CC
blank_tile:
        clr.w   (a3)                    ; 0059D0
        clr.w   (a3)                    ; 0059D2
        dbra    d2, blank_tile          ; 0059D4
        dbra    d0, blank_column        ; 0059D8
done:
        rts                             ; 0059DC
