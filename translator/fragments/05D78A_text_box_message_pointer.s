; text box: the message pointer from word 194
        org     $05D78A
        move.w  194(a4), d1             ; 05D78A
        bsr.w   $05D914                 ; 05D78E
