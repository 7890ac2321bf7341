#!/usr/bin/perl
# groff breaks lines only at blanks, and Chinese has none between its words: in a page with Han
# text, marks a break point (\:) after each Han character or closing mark that is not followed by
# a closing mark, and sets the page ragged right, as a line without blanks cannot be stretched.
#   perl break_cjk.pl PAGE
use strict;
use warnings;
use open qw(:std :encoding(UTF-8));

my $closing = qr/[\x{3001}\x{3002}\x{FF01}\x{FF09}\x{FF0C}\x{FF1A}\x{FF1B}\x{FF1F}\x{201D}\x{300D}\x{300F}]/;
my $page = shift or die "usage: perl break_cjk.pl PAGE\n";
open my $in, '<', $page or die "$page: $!\n";
my @lines = <$in>;
close $in;
exit 0 unless grep { /\p{sc=Han}/ } @lines;

open my $out, '>', $page or die "$page: $!\n";
for (@lines) {
    # Text lines only: a control line's arguments stay as they are.
    s/(?<=\p{sc=Han}|$closing)(?=[^\s\x{3001}\x{3002}\x{FF01}\x{FF09}\x{FF0C}\x{FF1A}\x{FF1B}\x{FF1F}\x{201D}\x{300D}\x{300F}])/\\:/g
        unless /^[.']/;
    print $out $_;
    print $out ".ad l\n" if /^\.TH /;
}
close $out or die "$page: $!\n";
