; text-effect set-up: steps 2 and 12 (words +204 and +208 from +202 and
; +206), the attribute word $0F00, or with the effect mode 4, 4, 2 and $FD00;
; then the effect's text
        org     $055D42
        move.b  #4, 200(a4)             ; 055D42
        move.w  #2, 202(a4)             ; 055D48
        move.w  #12, 206(a4)            ; 055D4E
        move.w  202(a4), d0             ; 055D54
        lsl.w   #6, d0                  ; 055D58
        move.w  d0, 204(a4)             ; 055D5A
        move.w  206(a4), d0             ; 055D5E
        add.w   d0, d0                  ; 055D62
        move.w  d0, 208(a4)             ; 055D64
        move.w  #$0F00, 48(a4)          ; 055D68
        tst.b   $2841(a5)               ; 055D6E text effect mode
        beq.s   $055D98                 ; 055D72
        move.w  #$FD00, 48(a4)          ; 055D74
        move.b  #4, 200(a4)             ; 055D7A
        move.w  #4, 202(a4)             ; 055D80
        move.w  #2, 206(a4)             ; 055D86
        move.w  202(a4), 204(a4)        ; 055D8C
        move.w  206(a4), 208(a4)        ; 055D92
        bsr.w   $055E26                 ; 055D98
