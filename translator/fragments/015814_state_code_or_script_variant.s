; after the state code mapping: a non-zero code goes on in the state code
; handler, zero takes the action variant from word +10 of the script
        org     $015814
        jsr     $0147D6.l               ; 015814 state code mapping
        beq.s   $015822                 ; 01581A
        jmp     $0145F6.l               ; 01581C
        movea.l 194(a4), a0             ; 015822 script pointer
        move.w  10(a0), 114(a4)         ; 015826
        jsr     $004D50.l               ; 01582C animation step
