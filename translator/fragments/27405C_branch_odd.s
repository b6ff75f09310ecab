; a word read as code: a branch back to an odd address
        org     $27405C
        .word   $60B7                  ; 27405C bra.s $274015
